#include "game/economy/formula/expression_parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

using Zorvan::ExpressionParser::Expression;
using Zorvan::ExpressionParser::ExpressionParser;
using Zorvan::ExpressionParser::ParseException;

double WithLevel(ExpressionParser& parser, const std::string& text, double level) {
    auto e = parser.EvaluateExpression(text);
    if (auto* p = e->Find("Level")) p->SetValue(level);
    return e->Value();
}

TEST(FormulaLanguage, EvaluatesWithThePrecedenceAndLeniencyDesignersRelyOn) {
    struct Case {
        const char* text;
        double level, expected;
    };
    const Case cases[] = {
        {"Level ^ 2", 3, 9},
        {"2 * Level + 1", 4, 9},
        {"(Level + 1) * 10", 2, 30},
        {"max(Level, 5)", 3, 5},
        {"min(1)", 0, 0},  // a missing argument is 0
        {"round(2.5)", 0, 2},
        {"round(3.5)", 0, 4},
        {"round(0-2.5)", 0, -2},
        {"floor(0-1.5)", 0, -2},
        {"ceiling(1.2)", 0, 2},
        {"2^3^2", 0, 512},  // the power groups to the right
        {"12/3/2", 0, 2},
        {"10-2-3", 0, 5},
        {"-5", 0, -5},
        {"-2 ^ 2", 0, -4},  // a leading minus applies after the power
        {"2 * (0-3)", 0, -6},
        {"3(Level)", 7, 7},  // a text before a bracket that names no function is ignored
        {"Level +", 6, 6},   // an empty piece after a plus is skipped
        {"1e3 + .5", 0, 1000.5},
        {"atan2(1, 0)", 0, std::numbers::pi / 2},
        {"sqrt(abs(0-16)) + ln(e)", 0, 5},
        {"PI", 0, std::numbers::pi},
        {"1, 2, 3", 0, 1},  // a list's value is its first entry
        {"1e999", 0, HUGE_VAL},
    };
    ExpressionParser parser;
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(WithLevel(parser, c.text, c.level), c.expected) << c.text;
}

TEST(FormulaLanguage, NamesAreCaseSensitiveAndShareOneParameter) {
    auto e = Expression::Parse("pi * x + x");
    ASSERT_NE(e->Find("pi"), nullptr);  // not the constant PI
    EXPECT_EQ(e->Parameters.size(), 2u);
    e->Find("pi")->SetValue(2);
    e->Find("x")->SetValue(3);
    EXPECT_DOUBLE_EQ(e->Value(), 9);
    e->Find("x")->SetValue(1);  // a later set takes effect at the next read
    EXPECT_DOUBLE_EQ(e->Value(), 3);

    auto f = e->ToDelegate({"x", "unused", "pi"});
    const double args[] = {2, 100, 5};
    EXPECT_DOUBLE_EQ(f(args), 12);
    EXPECT_EQ(Expression::Parse("Level, Level * 2")->MultiValue()->size(), 2u);
    EXPECT_FALSE(Expression::Parse("Level")->MultiValue());
}

TEST(FormulaLanguage, RandomDrawsStayInTheirRange) {
    ExpressionParser parser;
    auto e = parser.EvaluateExpression("rnd(10, 20)");
    for (int i = 0; i < 200; ++i) {
        const double v = e->Value();  // a new draw at each read
        EXPECT_GE(v, 10);
        EXPECT_LT(v, 20);
    }
}

TEST(FormulaLanguage, RaisesParseExceptionWithItsMessages) {
    struct Case {
        std::string text, message;
    };
    const std::string deep = std::string(5000, '(') + "1" + std::string(5000, ')');
    const Case cases[] = {
        {"(", "Bracket not closed!"},
        {"()", "Bracket not closed!"},
        {"Level * ", "Reached unexpected end within the parsing tree"},
        {"2 * -3", "Reached unexpected end within the parsing tree"},
        {"sin", "Reached unexpected end within the parsing tree"},
        {"", "Reached unexpected end within the parsing tree"},
        {"&7;", "Can't parse substitude token"},
        {"ab;&0", "Can't parse substitude token"},
        // A token that stands for itself, and brackets nested past any
        // formula a designer writes, end instead of recursing for ever.
        {"(&0;)", "Formula nested too deeply"},
        {"(&1;)(&0;)", "Formula nested too deeply"},
        {deep, "Formula nested too deeply"},
    };
    ExpressionParser parser;
    for (const Case& c : cases) {
        try {
            parser.Evaluate(c.text);
            ADD_FAILURE() << c.text << " parsed";
        } catch (const ParseException& e) {
            EXPECT_EQ(e.what(), c.message) << c.text.substr(0, 40);
        }
    }
    // A failed parse leaves nothing behind for the next text.
    EXPECT_DOUBLE_EQ(parser.Evaluate("(2) * 3"), 6);
    EXPECT_THROW(parser.Evaluate("&0;"), ParseException);
}

TEST(FormulaLanguage, RandomTextsGiveAValueOrAParseException) {
    // Texts drawn from the language's own characters, so that brackets,
    // tokens, names and operators meet in every combination.
    static const std::string alphabet = "()()&&;;,+-*/^^0123456789.eE Level x PI sin max rnd round §$";
    std::mt19937 random(20240611u);
    ExpressionParser parser;
    int values = 0;
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        try {
            auto e = parser.EvaluateExpression(text);
            for (auto& [name, p] : e->Parameters) p->SetValue(3);
            (void)e->Value();
            (void)e->ToString();
            ++values;
        } catch (const ParseException&) {
        }
    }
    EXPECT_GT(values, 100);  // the texts are not all rejected up front
}

}  // namespace
