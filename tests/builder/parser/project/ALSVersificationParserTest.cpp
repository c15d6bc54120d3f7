/*
 * Feeds versification lines to the parser, from a file and from inline lists, and checks the last
 * verse of chapters and the verse mappings stored for each book. The parser writes into the
 * versification it was constructed with, so several parse calls add up in the same object. The
 * order of lines matters, since a book line replaces the record that held the book's earlier
 * mappings.
 */
#include "builder/parser/project/ALSVersificationParser.h"

#include "common/ALCFileManagerCommon.h"
#include "scripture/parser/wendrick/ALSVersification.h"
#include "support/TestData.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// "GEN.31.55 = GEN.32.1" for each mapping filed under the book.
Lines mappingsOf(const ALSVersification& versification, const std::string& book) {
    // A book without a record and a record without mappings both give an empty list, so an empty
    // result alone does not tell whether the book is known.
    Lines mappings;
    const auto record = versification.getVersificationForBook(book);
    if (record == nullptr || record->getMappings() == nullptr) {
        return mappings;
    }
    for (const ALSVersificationMapping& mapping : *record->getMappings()) {
        mappings.push_back(mapping.getReference1().getUsfmReferenceString() + " = " +
                           mapping.getReference2().getUsfmReferenceString());
    }
    return mappings;
}

} // namespace

TEST(ALSVersificationParser, readsChapterLengthsAndMappingsAndSkipsTheRest) {
    ALSVersification versification;
    ALSVersificationParser parser(versification);
    parser.parse(ALCFileManagerCommon::loadExternalFileToStringList(
        vellumry::test::dataPath("builder/project/custom.vrs").string()));

    struct Chapter {
        std::string book;
        int32_t chapter;
        int32_t lastVerse;
    };
    // A last verse of 0 is what a chapter without a known length gives, as for GEN 4 here.
    const std::vector<Chapter> chapters = {
        {"GEN", 1, 31}, {"GEN", 2, 25}, {"GEN", 3, 24}, {"GEN", 4, 0}, {"EXO", 1, 22},
        {"EXO", 2, 25}, {"PSA", 150, 6}, {"PSA", 51, 0},
    };
    for (const Chapter& c : chapters) {
        EXPECT_EQ(versification.getMaxVerseNumber(c.book, c.chapter), c.lastVerse) << c.book << " " << c.chapter;
    }
    EXPECT_EQ(mappingsOf(versification, "GEN"), Lines{"GEN.31.55 = GEN.32.1"});
    // The later book line of PSA replaced the record with its mapping.
    EXPECT_EQ(mappingsOf(versification, "PSA"), Lines{});
    // Neither a line without blank, nor the excluded verses and segments, are books.
    EXPECT_EQ(versification.getVersificationForBook("LEV"), nullptr);
    EXPECT_EQ(versification.getVersificationForBook("-GEN"), nullptr);
    EXPECT_EQ(versification.getVersificationForBook("*GEN"), nullptr);
    EXPECT_EQ(versification.getVersificationForBook("#!"), nullptr);
}

TEST(ALSVersificationParser, mappingsOfRangesAndLaterBookLines) {
    ALSVersification versification;
    ALSVersificationParser parser(versification);
    // The blanks around the equals sign are optional, and a range of verses stays one mapping
    // instead of being split up: 51:0-2 gives a single entry.
    parser.parse({"PSA 51:0-2 = PSA 51:1-2", "PSA 3:8=PSA 3:9"});
    EXPECT_EQ(mappingsOf(versification, "PSA"), (Lines{"PSA.51.0-2 = PSA.51.1-2", "PSA.3.8 = PSA.3.9"}));
    // The second call works on the same versification: its book line drops both mappings and sets
    // the length of chapter 1 to 6.
    parser.parse({"PSA 1:6"});
    EXPECT_EQ(mappingsOf(versification, "PSA"), Lines{});
    EXPECT_EQ(versification.getMaxVerseNumber("PSA", 1), 6);
}
