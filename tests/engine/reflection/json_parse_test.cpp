// The content reader's JSON parser gives what the library's own parser
// gives, member order and messages included.
#include <gtest/gtest.h>

#include <string>

#include "engine/reflection/json_parse.h"

using Engine::Json;

namespace {

/// The kind of every value, depth first: equal values of different kinds
/// (1, 1u, 1.0) compare equal and may print alike.
std::string Kinds(const Json& j) {
    std::string out = j.type_name();
    if (j.is_number_unsigned()) out += "+";
    if (j.is_number_float()) out += ".";
    if (j.is_structured())
        for (const Json& e : j) out += "(" + Kinds(e) + ")";
    return out;
}

TEST(ParseJson, GivesTheLibrarysValueInTheSameOrder) {
    const char* documents[] = {
        R"({"objects": [{"name": "Gate", "position": [1, -2.5, 3e2], "components": []}, {"name": "b", "children": [{}]}]})",
        R"({"z": 1, "a": {"y": [true, false, null], "b": "x"}, "m": {}})",
        R"({"a": 1, "b": 2, "a": {"kept": "the last"}})",  // a key given twice
        R"([18446744073709551615, -9223372036854775808, 0.1, 1.5e-7, 16777217])",
        R"({"text": "tab\t quote\" slash\\ \u00e9 \ud83d\ude97"})",
        R"(  "a lone text"  )",
        "[[[[[[[[[[{\"deep\": [[[[1]]]]}]]]]]]]]]]",
        nullptr,  // deeper than the fast reader goes, filled in below
        "42",
        R"([0, -0, -0.0, 1E+2, 2e-3, -12, 4294967296, 9223372036854775807, 5e-324, 1.7976931348623157e308])",
        R"([-9223372036854775809, 18446744073709551616, 123456789012345678901234567890])",  // past 64 bits
        "\xef\xbb\xbf{\"bom\": 1}",
        R"({"long": "a text well past the length kept inside the string itself", "k": {"k": {"k": 1}}, "k": 2})",
        "{\"utf8\": \"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9a\x97 \x7f\", \"nul\": \"a\\u0000b\"}",
        " \t\r\n[ 1 , { } , [ ] , \"\" ]\n",
        "1e-400",  // too small: the library keeps what the C library gives
    };
    const std::string deep = std::string(600, '[') + "{\"x\": 1}" + std::string(600, ']');
    for (const char* text : documents) {
        if (!text) text = deep.c_str();
        Json parsed;
        std::string error;
        ASSERT_TRUE(Engine::ParseJson(text, parsed, error)) << text << ": " << error;
        const Json expected = Json::parse(text);
        EXPECT_EQ(parsed, expected) << text;
        EXPECT_EQ(parsed.dump(), expected.dump()) << text;  // the order of keys too
        EXPECT_EQ(Kinds(parsed), Kinds(expected)) << text;
    }
}

TEST(ParseJson, RefusesWhatTheLibraryRefusesWithItsMessage) {
    const char* documents[] = {"",
                               "{",
                               "[1, 2,]",
                               R"({"a" 1})",
                               "1 2",
                               "{\"a\": \"\xff\"}",
                               "nul",
                               "01",
                               "1.",
                               ".5",
                               "+1",
                               "-",
                               "1e",
                               "1e400",
                               "[1]x",
                               R"({"a": 1,})",
                               "truex",
                               "\"tab\there\"",
                               R"("\x")",
                               R"("\ud800")",
                               R"("\udc00\ud800")",
                               R"("\u12g4")",
                               "\"\xc0\xaf\"",
                               "\"\xed\xa0\x80\"",
                               "\"\xf4\x90\x80\x80\"",
                               "\"\xe2\x82\"",
                               "{\"open\": \"text"};
    for (const char* text : documents) {
        Json parsed = {{"untouched", true}};
        std::string error;
        EXPECT_FALSE(Engine::ParseJson(text, parsed, error)) << text;
        EXPECT_EQ(parsed, Json({{"untouched", true}})) << text;
        std::string expected;
        try {
            const Json thrown = Json::parse(text);
            ADD_FAILURE() << text << " parsed as " << thrown.dump();
        } catch (const Json::exception& e) {  // a parse error, or a number out of range
            expected = e.what();
        }
        EXPECT_EQ(error, expected) << text;
    }
}

}  // namespace
