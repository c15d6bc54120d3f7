// Damaged, random and deeply nested JSON: the reader never fails, so it must
// end without crashing and leave a tree that can be written back and freed.
#include "common/json/ALCJsonParser.h"
#include "support/FuzzInput.h"

#include <string>

#include <gtest/gtest.h>

using vellumry::test::FuzzInput;

namespace {

constexpr std::string_view kDocument =
    R"({"name": "Genesis", "chapters": 50, "intro": true, "parts": [{"from": 1, "to": 11, "title": "Origins \u00e9\ud83d\ude00"},)"
    R"( {"from": 12, "to": 50, "tags": ["a", "b", [1, 2, null]]}], "empty": {}, "list": [], "escaped": "q\"b\\s\/n\n"})";

// Writing the tree back walks every value the reading stored.
void expectUsable(std::string_view json) {
    ALCJsonParser parser;
    if (const ALCJsonObject* root = parser.parse(json)) {
        EXPECT_EQ(root->toJsonString().front(), '{');
    }
    // A second parse continues with the open containers of the first.
    parser.parse(json);
    if (const ALCJsonObject* current = parser.getCurrentObject()) {
        EXPECT_EQ(current->toJsonString().back(), '}');
    }
}

TEST(JsonReadingRobustness, parse_documentCutAnywhere_leavesAWritableTree) {
    for (const std::size_t cut : FuzzInput::cutPoints(kDocument.size(), 1000)) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        expectUsable(kDocument.substr(0, cut));
    }
}

TEST(JsonReadingRobustness, parse_damagedAndRandomDocuments_leaveAWritableTree) {
    FuzzInput fuzz(31337);
    for (int i = 0; i < 1000; ++i) {
        std::string description;
        const std::string damaged = fuzz.mutate(kDocument, description);
        SCOPED_TRACE(description);
        expectUsable(damaged);
    }
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE("random sample " + std::to_string(i));
        expectUsable(fuzz.randomText(R"({}[]":,\u0123456789abcdefnultrx )", 200));
        expectUsable(fuzz.randomBytes(200));
    }
}

TEST(JsonReadingRobustness, parse_deepNesting_readsWithoutExhaustingTheStack) {
    const std::size_t depth = 200000;
    const std::pair<const char*, const char*> shapes[] = {
        {R"({"a":)", "}"}, {"[", "]"}, {R"({"a":[)", "]}"}, {"{", ""}, {"[{", ""}};
    for (const auto& [open, close] : shapes) {
        SCOPED_TRACE(open);
        const std::string json = "{\"root\":" + FuzzInput::nested(open, close, depth) + "}";
        ALCJsonParser parser;
        const ALCJsonObject* root = parser.parse(json);
        ASSERT_NE(root, nullptr);
        EXPECT_FALSE(root->toJsonString().empty());
    }
}

} // namespace
