/*
 * Feeds JSON text to the parser and compares the tree it builds, mostly by writing it back as one
 * line. Numbers and the words true and false are stored as texts, so they come back in quotes,
 * while null stays null. Damaged input raises no error: the parser keeps what it had completed,
 * and returns nullptr when no object was opened. The parser also holds its open containers between
 * calls, so a document can arrive in pieces and addValue can store into the innermost one.
 */
#include "common/json/ALCJsonParser.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    std::string json;
    std::string read; // the result written back, or "none"
};

// Writes the root back while the parser is still in scope, so no pointer from parse leaves this
// function.
std::string readBack(std::string_view json) {
    ALCJsonParser parser;
    const ALCJsonObject* root = parser.parse(json);
    return root != nullptr ? root->toJsonString() : "none";
}

void check(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readBack(c.json), c.read);
    }
}

TEST(ALCJsonParser, parse_documents_readValuesAsTextsObjectsArraysAndNull) {
    check({
        {"texts, numbers and words", R"({"a": "x", "b": 12, "c": true, "d": -3.5, "e": false})",
         R"({"a": "x", "b": "12", "c": "true", "d": "-3.5", "e": "false"})"},
        {"compact", R"({"a":"x","b":12})", R"({"a": "x", "b": "12"})"},
        {"indented", "{\n\t\"a\" : \"x\",\r\n  \"b\" :\n 12\n}\n", R"({"a": "x", "b": "12"})"},
        {"value ends at the brace", R"({"a":1})", R"({"a": "1"})"},
        {"nested object", R"({"n": {"m": "y"}, "k": "z"})", R"({"n": {"m": "y"}, "k": "z"})"},
        {"array of objects", R"({"list": [{"a": "1"}, {"a": "2"}], "after": "x"})",
         R"({"list": [ {"a": "1"}, {"a": "2"} ], "after": "x"})"},
        {"array of texts", R"({"s": ["a", "b", "c"], "t": "x"})", R"({"s": [ "a", "b", "c" ], "t": "x"})"},
        {"array of unquoted values", R"({"s": [1,2 , true,null]})", R"({"s": [ "1", "2", "true", null ]})"},
        {"arrays in arrays", R"({"m": [[1, 2], [], [["x"]]]})", R"({"m": [ [ "1", "2" ], [  ], [ [ "x" ] ] ]})"},
        {"null", R"({"a": null, "b": "null"})", R"({"a": null, "b": "null"})"},
        {"structure characters inside a text", R"({"t": "a: b, c {d} [e]"})", R"({"t": "a: b, c {d} [e]"})"},
        {"repeated key keeps its place", R"({"a": "1", "b": "2", "a": "3"})", R"({"a": "3", "b": "2"})"},
        {"empty object", "{}", "{}"},
    });
}

TEST(ALCJsonParser, parse_escapes_areDecoded) {
    ALCJsonParser parser;
    const ALCJsonObject* root =
        parser.parse(R"({"k\"ey": "q\" b\\ s\/ \b\f\n\r\t \u00e9\u20AC \ud83d\ude00 \ud800x \u12"})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getValueAsString("k\"ey"),
              "q\" b\\ s/ \b\f\n\r\t \xC3\xA9\xE2\x82\xAC \xF0\x9F\x98\x80 \xEF\xBF\xBDx \xEF\xBF\xBD");
}

TEST(ALCJsonParser, parse_malformedInput_takesWhatItCan) {
    // A value counts only once its end is seen: the unterminated text is dropped, and so is the 1
    // with nothing after it, which leaves {}. Once the root has closed, the rest is ignored, as
    // with the second document.
    check({
        {"empty text", "", "none"},
        {"no object", "just words", "none"},
        {"array at the top", "[1, 2]", "none"},
        {"second closing brace", R"({"a": "x"}})", R"({"a": "x"})"},
        {"second document", R"({"a": "x"} {"b": "y"})", R"({"a": "x"})"},
        {"unterminated text", R"({"a": "x", "b": "unterminated)", R"({"a": "x"})"},
        {"unterminated value", R"({"a": 1)", "{}"},
        {"array closed by the object", R"({"a": [1, "2"}, "b": "3")", R"({"a": [ "1", "2" ]})"},
        {"stray characters", R"({"a": ?? "x", @ "b": "y"})", R"({"a": "x", "b": "y"})"},
        {"closing bracket without array", R"({"a": "x"], "b": "y"})", R"({"a": "x", "b": "y"})"},
    });
}

TEST(ALCJsonParser, parse_veryDeepNesting_skipsTheDeepPartAndReadsTheRest) {
    // Deep enough that one stack frame per bracket could exhaust the stack, in reading as well as
    // in writing back.
    const std::size_t depth = 100000;
    const std::string json =
        R"({"deep": )" + std::string(depth, '[') + R"("x")" + std::string(depth, ']') + R"(, "after": "y"})";
    ALCJsonParser parser;
    const ALCJsonObject* root = parser.parse(json);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getValueAsString("after"), "y");
    // The key must still hold an array, but how many of its levels survive is left open.
    EXPECT_NE(root->getValueAsArray("deep"), nullptr);
    EXPECT_FALSE(root->toJsonString().empty());
}

TEST(ALCJsonParser, parse_secondCall_continuesTheFirst) {
    ALCJsonParser parser;
    // The text ends with both objects open, so the current object is the inner one under a, not
    // the root.
    parser.parse(R"({"a": {"b": "1")");
    ASSERT_NE(parser.getCurrentObject(), nullptr);
    EXPECT_EQ(parser.getCurrentObject()->getValueAsString("b"), "1");

    // This piece starts in the middle of the inner object: c joins b there, the first brace
    // returns to the root for d, and the second closes the root, after which there is no current
    // object.
    const ALCJsonObject* root = parser.parse(R"(, "c": "2"}, "d": "3"})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->toJsonString(), R"({"a": {"b": "1", "c": "2"}, "d": "3"})");
    EXPECT_EQ(parser.getCurrentObject(), nullptr);
}

TEST(ALCJsonParser, addValue_storesInTheOpenArrayOrCurrentObject) {
    ALCJsonParser parser;
    parser.addValue("dropped", std::string("x")); // nothing is open yet
    // The root is returned as soon as it is opened. The same pointer is used after the later
    // calls, which keep filling that object.
    const ALCJsonObject* root = parser.parse("{");
    EXPECT_EQ(parser.getCurrentObject(), root);

    parser.addValue("k", std::string("v"));
    parser.parse(R"("list": [)");
    // With list open the value becomes an array element, and elements have no key, so the name
    // given here appears nowhere in the result.
    parser.addValue("ignored", std::monostate{});
    parser.parse("]}");
    EXPECT_EQ(root->toJsonString(), R"({"k": "v", "list": [ null ]})");
}

TEST(ALCJsonParser, isWhitespace_acceptsOnlyTheFiveJsonBlanks) {
    for (const char blank : {'\t', '\n', '\f', '\r', ' '}) {
        EXPECT_TRUE(ALCJsonParser::isWhitespace(blank)) << int(blank);
    }
    // The vertical tab is white space to std::isspace but not here. Failures print the character
    // as a number, since most of these would be invisible.
    for (const char other : {'\v', '\0', 'a', '\xA0'}) {
        EXPECT_FALSE(ALCJsonParser::isWhitespace(other)) << int(other);
    }
}

} // namespace
