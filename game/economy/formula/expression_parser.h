#pragma once
// The formula language of upgradable stats: "Level ^ 2", "max(Level, 5) * 10".
//
// Parsing splits the text at operator characters, loosest first, after every
// bracketed part has been taken out and replaced by a numbered token "&N;".
// Precedence, loosest first: "," "+" "-" "*" "/" "^"; brackets bind tightest.
// The language is forgiving in places that stored formulas rely on: empty
// pieces around "+", "-" and "/" are skipped, a text before a bracket that
// names no function is ignored ("3(Level)" is Level), and a minus directly
// after "*", "/" or "^" needs brackets. ParseException is the only error a
// parse raises.

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "game/economy/formula/expression.h"

namespace Zorvan::ExpressionParser {

class ExpressionParser {
public:
    class ParseException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    using ConstDelegate = std::function<double()>;

    /// Registers PI, e and the built-in functions. "rnd" draws from the
    /// parser's own generator, seeded from the run's random numbers when a run
    /// exists, so seeded runs repeat.
    ExpressionParser();

    void AddFunc(const std::string& name, FunctionDelegate function) { m_Funcs[name] = std::move(function); }
    void AddConst(const std::string& name, ConstDelegate constant) { m_Consts[name] = std::move(constant); }
    void RemoveFunc(const std::string& name) { m_Funcs.erase(name); }
    void RemoveConst(const std::string& name) { m_Consts.erase(name); }

    /// A new expression parsed from the text; throws ParseException.
    std::shared_ptr<Expression> EvaluateExpression(const std::string& text);
    double Evaluate(const std::string& text) { return EvaluateExpression(text)->Value(); }
    static double Eval(const std::string& text) { return ExpressionParser().Evaluate(text); }

    /// Brackets and tokens may nest this deep; a deeper text, or a token that
    /// stands for itself as in "(&0;)", raises ParseException.
    static constexpr int kMaxDepth = 200;

private:
    ValuePtr Parse(std::string_view text);
    ValuePtr ParseOperand(std::string_view text);
    std::string SubstitudeBracket(std::string_view text, size_t index);
    static long FindClosingBracket(std::string_view text, size_t index);
    bool ValidIdentifier(std::string_view text) const;
    bool IsName(std::string_view text) const;

    std::map<std::string, ConstDelegate, std::less<>> m_Consts;
    std::map<std::string, FunctionDelegate, std::less<>> m_Funcs;
    std::vector<std::string> m_BracketHeap;
    std::shared_ptr<Expression> m_Context;
    Engine::Random m_Random;
    int m_Depth = 0;
};

using ParseException = ExpressionParser::ParseException;

}  // namespace Zorvan::ExpressionParser
