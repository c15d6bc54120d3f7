// Damaged and extreme USX: the reader and the converter never crash, and
// what the converter writes always loads.
#include "UsxTestSupport.h"
#include "builder/parser/usx/ALSUsxToUsfmConverter.h"
#include "scripture/library/ALSBook.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmTestSupport.h"
#include "support/FuzzInput.h"
#include "support/TestData.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using namespace vellumry::test;

void convertAndLoad(const ALSUsxBook& book) {
    const std::vector<std::string> lines = ALSUsxToUsfmConverter().getUsfmFromUsxBook(book);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.front().starts_with("\\id "));
    ALSBook loaded;
    ALSSfmParser(usfmMarkers()).loadBookFromStringList(lines, loaded);
    expectConsistentBook(loaded, usfmMarkers());
}

} // namespace

TEST(UsxRobustness, damagedBooksAreReadOrRefusedAndWhatWasReadConverts) {
    const std::string valid = readFile(dataPath("builder/usx/usx3-john.usx"));
    FuzzInput fuzz(27);
    for (int round = 0; round < 300; ++round) {
        std::string description;
        const std::string damaged = fuzz.mutate(valid, description);
        SCOPED_TRACE(description);
        const UsxRead read = readUsx(damaged);
        if (!read.parsed) {
            EXPECT_TRUE(read.error.has_value());
        }
        convertAndLoad(read.book);
    }
}

TEST(UsxRobustness, rewritesLeaveTextWithoutTagsAlone) {
    const ALSUsxToUsfmConverter converter;
    FuzzInput fuzz(270);
    for (int round = 0; round < 300; ++round) {
        const std::string text = fuzz.randomText("ab \"=/>\\*\n", 80);
        EXPECT_EQ(converter.convertCharTags(text), text);
        EXPECT_EQ(converter.convertNoteTags(text), text);
        EXPECT_EQ(converter.convertVerseTags(text), text);
        // With tags: any mix of the tag syntax is rewritten without failing.
        const std::string tagged = fuzz.randomText("<char style=\"w\" ></char><note caller=\"+\" style=\"f\" >x", 200);
        converter.convertNoteTags(converter.convertCharTags(tagged));
    }
}

TEST(UsxRobustness, deeplyNestedElementsConvert) {
    const std::size_t depth = 5000;
    const std::string chars = FuzzInput::nested(R"(<char style="w">a)", "</char>", depth);
    const std::string notes = FuzzInput::nested(R"(<note caller="+" style="f">n)", "</note>", depth);
    const UsxRead read = readUsx(R"(<usx><book code="GEN"/><chapter number="1" style="c"/><para style="p">)"
                                 R"(<verse number="1" style="v"/>)" +
                                 chars + notes + "</para></usx>");
    ASSERT_TRUE(read.parsed) << read.error.value_or("");
    const std::vector<std::string> lines = ALSUsxToUsfmConverter().getUsfmFromUsxBook(read.book);
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_TRUE(lines[3].starts_with("\\v 1 \\w a\\+w a\\+w a"));
    // Notes do not nest in USX: the outer one becomes the note, the inner
    // ones stay as they were.
    EXPECT_NE(lines[3].find("\\+w*\\w*\\f + n<note "), std::string::npos);
    EXPECT_TRUE(lines[3].ends_with("</note>\\f*"));
}
