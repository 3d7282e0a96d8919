// The content reader's JSON parser gives what the library's own parser
// gives, member order and messages included.
#include <gtest/gtest.h>

#include <string>

#include "engine/reflection/json_parse.h"

using Engine::Json;

namespace {

TEST(ParseJson, GivesTheLibrarysValueInTheSameOrder) {
    const char* documents[] = {
        R"({"objects": [{"name": "Gate", "position": [1, -2.5, 3e2], "components": []}, {"name": "b", "children": [{}]}]})",
        R"({"z": 1, "a": {"y": [true, false, null], "b": "x"}, "m": {}})",
        R"({"a": 1, "b": 2, "a": {"kept": "the last"}})",  // a key given twice
        R"([18446744073709551615, -9223372036854775808, 0.1, 1.5e-7, 16777217])",
        R"({"text": "tab\t quote\" slash\\ \u00e9 \ud83d\ude97"})",
        R"(  "a lone text"  )",
        "[[[[[[[[[[{\"deep\": [[[[1]]]]}]]]]]]]]]]",
        "42",
    };
    for (const char* text : documents) {
        Json parsed;
        std::string error;
        ASSERT_TRUE(Engine::ParseJson(text, parsed, error)) << text << ": " << error;
        const Json expected = Json::parse(text);
        EXPECT_EQ(parsed, expected) << text;
        EXPECT_EQ(parsed.dump(), expected.dump()) << text;  // the order of keys too
    }
}

TEST(ParseJson, RefusesWhatTheLibraryRefusesWithItsMessage) {
    const char* documents[] = {"", "{", "[1, 2,]", R"({"a" 1})", "1 2", "{\"a\": \"\xff\"}", "nul"};
    for (const char* text : documents) {
        Json parsed = {{"untouched", true}};
        std::string error;
        EXPECT_FALSE(Engine::ParseJson(text, parsed, error)) << text;
        EXPECT_EQ(parsed, Json({{"untouched", true}})) << text;
        std::string expected;
        try {
            const Json thrown = Json::parse(text);
            ADD_FAILURE() << text << " parsed as " << thrown.dump();
        } catch (const Json::parse_error& e) {
            expected = e.what();
        }
        EXPECT_EQ(error, expected) << text;
    }
}

}  // namespace
