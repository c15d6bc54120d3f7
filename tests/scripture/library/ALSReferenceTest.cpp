/*
 * Checks how a scripture reference is read from text or built from parts, changed, compared and
 * written back, and how a list of references numbers its entries. Every way in fills the same six
 * fields: collection, book, chapter and to-chapter, verse and to-verse. The tests compare those
 * fields directly and then the strings and answers derived from them. In the number fields -1
 * generally stands for a part that was not given, while 0 comes from text that gave no usable
 * number, from a book alone or from blank input.
 */
#include "scripture/library/ALSReference.h"

#include "scripture/library/ALSReferences.h"

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The ids are optional because the parser tells an absent id from an empty one: "GEN 1:5" leaves
// the collection absent, while ".." gives empty texts for both ids.
struct Fields {
    std::optional<std::string> bookCollectionId;
    std::optional<std::string> bookCode;
    int32_t fromChapter;
    int32_t toChapter;
    int32_t fromVerse;
    int32_t toVerse;
};

void expectFields(const ALSReference& reference, const Fields& expected) {
    EXPECT_EQ(reference.getBookCollectionId(), expected.bookCollectionId);
    EXPECT_EQ(reference.getBookId(), expected.bookCode);
    EXPECT_EQ(reference.getChapterNumber(), expected.fromChapter);
    EXPECT_EQ(reference.getToChapter(), expected.toChapter);
    EXPECT_EQ(reference.getFromVerse(), expected.fromVerse);
    EXPECT_EQ(reference.getToVerse(), expected.toVerse);
}

} // namespace

TEST(ALSReference, parseReferenceText_readsEveryWrittenForm) {
    struct Case {
        const char* text;
        Fields expected;
    };
    // Taking "C01|JHN 3:16-4:2": the part before the bar is the collection, then come book,
    // chapter 3 and verse 16, and the pair after the hyphen gives to-chapter 4 and to-verse 2. In
    // "JHN.3.16-4.x" no number follows the second dot, so 4 is read as a to-verse within chapter
    // 3. In "GEN.1.4a-6b" reading stops at the letter, which leaves verse 4 and no to-verse.
    const Case cases[] = {
        {"GEN 1:5\u20137", {std::nullopt, "GEN", 1, 1, 5, 7}},
        {"GEN 1:5-7", {std::nullopt, "GEN", 1, 1, 5, 7}},
        {"JHN.3.16", {std::nullopt, "JHN", 3, 3, 16, -1}},
        {"C02|JHN.3.16", {"C02", "JHN", 3, 3, 16, -1}},
        {"C01/GEN.2.4", {"C01", "GEN", 2, 2, 4, -1}},
        {"GEN%201:5", {std::nullopt, "GEN", 1, 1, 5, -1}},
        {"GEN:1:5", {std::nullopt, "GEN", 1, 1, 5, -1}},
        {"1JN.1.9", {std::nullopt, "1JN", 1, 1, 9, -1}},
        {"PSA.119", {std::nullopt, "PSA", 119, 119, -1, -1}},
        // A range over chapters: from-verse, to-chapter and to-verse.
        {"JHN 3.16-4.2", {std::nullopt, "JHN", 3, 4, 16, 2}},
        {"C01|JHN 3:16-4:2", {"C01", "JHN", 3, 4, 16, 2}},
        {"JHN.3.16-4.x", {std::nullopt, "JHN", 3, 3, 16, 4}},
        // A book alone, and a run of chapters, land on the introduction (0).
        {"MAT", {std::nullopt, "MAT", 0, 0, -1, -1}},
        {"GEN.1-2.3", {std::nullopt, "GEN", 0, 0, 3, -1}},
        // Only digits and hyphens belong to the verse part.
        {"GEN.1.4a-6b", {std::nullopt, "GEN", 1, 1, 4, -1}},
        {"GEN.1.5-", {std::nullopt, "GEN", 1, 1, 5, 0}},
        {"  see ROM.8.28 too", {std::nullopt, "see", 0, 0, -1, -1}},
        // No word character: empty texts and every number -1.
        {"..", {"", "", -1, -1, -1, -1}},
        // Blank: nothing is read, every number stays 0.
        {"", {std::nullopt, std::nullopt, 0, 0, 0, 0}},
        {" \t ", {std::nullopt, std::nullopt, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        expectFields(ALSReference(c.text), c.expected);
    }
}

TEST(ALSReference, parseReferenceText_refusesNumbersBeyondTheBound) {
    struct Case {
        const char* text;
        Fields expected;
    };
    // The largest number accepted is 99999. A larger one becomes 0 and is not cut down to the
    // bound, and only the part it stands in is affected: "GEN.100000.1" loses its chapter but
    // keeps verse 1. The twenty-digit chapter would not fit a 64-bit integer either and ends the
    // same way.
    const Case cases[] = {
        {"GEN.1.1-2000000000", {std::nullopt, "GEN", 1, 1, 1, 0}},
        {"GEN.1.2000000000", {std::nullopt, "GEN", 1, 1, 0, -1}},
        {"GEN.99999.99999", {std::nullopt, "GEN", 99999, 99999, 99999, -1}},
        {"GEN.100000.1", {std::nullopt, "GEN", 0, 0, 1, -1}},
        {"GEN.99999999999999999999.1", {std::nullopt, "GEN", 0, 0, 1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ALSReference reference(c.text);
        expectFields(reference, c.expected);
    }
    // The refused to-verse is stored as 0, and a 0 is not shown as the end of a range.
    EXPECT_EQ(ALSReference("GEN.1.1-2000000000").getVerseRange(), "1");
}

TEST(ALSReference, initialisers_fillCollectionBookChapterAndVerse) {
    struct Case {
        const char* label;
        ALSReference reference;
        Fields expected;
        const char* usfm;
    };
    // A chapter given as text is searched for digits: "ch12" gives 12, "x" gives 0 and an empty
    // text gives -1. The to-chapter follows the chapter in each of these rows. When the string is
    // written, a chapter of -1 is left out together with its dot, but 0 is written, as in "GEN.0".
    const Case cases[] = {
        {"book, number, verse", ALSReference("ROM", 8, "28"), {std::nullopt, "ROM", 8, 8, 28, -1}, "ROM.8.28"},
        {"collection, book, number", ALSReference("C01", "ROM", 8), {"C01", "ROM", 8, 8, -1, -1}, "C01|ROM.8"},
        {"collection, book, texts", ALSReference("C01", "ROM", "8", "1-4"), {"C01", "ROM", 8, 8, 1, 4}, "C01|ROM.8.1-4"},
        {"collection, book, number, verse", ALSReference("C03", "PSA", 23, "1"), {"C03", "PSA", 23, 23, 1, -1},
         "C03|PSA.23.1"},
        {"book, texts", ALSReference("JHN", "3", "16"), {std::nullopt, "JHN", 3, 3, 16, -1}, "JHN.3.16"},
        {"empty chapter text", ALSReference("C01", "ROM", "", ""), {"C01", "ROM", -1, -1, -1, -1}, "C01|ROM"},
        {"chapter text with letters", ALSReference("GEN", "ch12", ""), {std::nullopt, "GEN", 12, 12, -1, -1},
         "GEN.12"},
        {"chapter text without digits", ALSReference("GEN", "x", ""), {std::nullopt, "GEN", 0, 0, -1, -1}, "GEN.0"},
        {"chapter text beyond the bound", ALSReference("GEN", "123456", "1"), {std::nullopt, "GEN", 0, 0, 1, -1},
         "GEN.0.1"},
        // A chapter given as a number is kept as it stands: -1 stays "no chapter".
        {"no chapter as a number", ALSReference("C01", "ROM", -1, "5"), {"C01", "ROM", -1, -1, 5, -1}, "C01|ROM.5"},
        {"absent texts", ALSReference(std::nullopt, std::nullopt, 2), {std::nullopt, std::nullopt, 2, 2, -1, -1},
         ".2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        expectFields(c.reference, c.expected);
        EXPECT_EQ(c.reference.getUsfmReferenceString(), c.usfm);
    }
    const ALSReference rom("ROM", 8, "28");
    EXPECT_FALSE(rom.hasBookCollectionId());
    EXPECT_TRUE(rom.hasBookId());
    EXPECT_EQ(rom.getVerseRange(), "28");
    EXPECT_EQ(rom.getChapterNumberAsString(), "8");
    // The missing chapter is turned into text like any other number, so callers that display it
    // have to test for -1 themselves.
    EXPECT_EQ(ALSReference("C01", "ROM", "", "").getChapterNumberAsString(), "-1");
}

TEST(ALSReference, setVerseRange_readsVerseTexts) {
    struct Case {
        const char* text;
        int32_t fromVerse;
        int32_t toVerse;
        bool hasVerse;
        bool hasVerseRange;
    };
    // Unlike the parser for whole references, this one skips letters, so "4a-6b" gives 4 and 6.
    // Text without digits gives 0, blank text gives -1, and digits of other scripts are read by
    // their value. In these rows the range flag is set just when the to-verse is greater than the
    // from-verse: "5-7" has a range, while "7-3" and "5-" have none.
    const Case cases[] = {
        {"16", 16, -1, true, false},
        {"5-7", 5, 7, true, true},
        {"5\u20137", 5, 7, true, true},
        {"4a-6b", 4, 6, true, true},
        {"-3", -3, -1, false, true},
        {"5-", 5, 0, true, false},
        {"7-3", 7, 3, true, false},
        {"abc", 0, -1, true, false},
        {"\u0661\u0662", 12, -1, true, false}, // Arabic-Indic one, two
        {"", -1, -1, false, false},
        {"  ", -1, -1, false, false},
        {"1-2000000000", 1, 0, true, false},
        {"2000000000", 0, -1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new reference for each row keeps numbers of an earlier row from showing through.
        ALSReference reference("GEN", 1, "");
        reference.setVerseRange(c.text);
        EXPECT_EQ(reference.getFromVerse(), c.fromVerse);
        EXPECT_EQ(reference.getToVerse(), c.toVerse);
        EXPECT_EQ(reference.hasVerse(), c.hasVerse);
        EXPECT_EQ(reference.hasFromVerse(), c.hasVerse);
        EXPECT_EQ(reference.hasVerseRange(), c.hasVerseRange);
    }
}

TEST(ALSReference, setFromAndToVerse_storeOneNumberEach) {
    ALSReference reference("GEN", 1, "3");
    reference.setToVerse("9");
    EXPECT_EQ(reference.getVerseRange(), "3-9");
    reference.setFromVerse("\u0665"); // Arabic-Indic five
    EXPECT_EQ(reference.getFromVerse(), 5);
    // Blank text clears the verse to -1 instead of storing 0. That matters because 0 would still
    // count as a verse.
    reference.setToVerse(" ");
    EXPECT_EQ(reference.getToVerse(), -1);
    reference.setFromVerse("");
    EXPECT_FALSE(reference.hasVerse());
    EXPECT_EQ(reference.getVerseRange(), "");
    // Without a from-verse the whole verse part is dropped from the string, including its dot.
    EXPECT_EQ(reference.getUsfmReferenceString(), "GEN.1");
}

TEST(ALSReference, getVerseRange_showsToVerseOnlyWithinOneChapter) {
    ALSReference reference("JHN.1.5-10");
    EXPECT_EQ(reference.getVerseRange(), "5-10");
    // Verse 10 now belongs to chapter 3, so "5-10" would be misleading, and both strings stop at
    // the from-verse. The count includes both ends: 3 - 1 + 1 = 3.
    reference.setToChapter(3);
    EXPECT_TRUE(reference.isMultipleChapters());
    EXPECT_EQ(reference.getChapterCount(), 3);
    EXPECT_EQ(reference.getVerseRange(), "5");
    EXPECT_EQ(reference.getUsfmReferenceString(), "JHN.1.5");
    // This test does not look at the chapters: 7 lies between the stored verses 5 and 10, although
    // the range now ends in chapter 3.
    EXPECT_TRUE(reference.containsVerse(7));

    // An end equal to the start is still written out, but an end of 0 is not.
    EXPECT_EQ(ALSReference("JHN.1.5-5").getVerseRange(), "5-5");
    EXPECT_EQ(ALSReference("JHN.1.5-0").getVerseRange(), "5");
}

// The count is to-chapter minus chapter plus one. From chapter -1 to INT32_MAX that makes
// 2147483649, which is too large for 32 bits, so the largest value is answered. The backwards
// range comes to -4294967294 and stops at the smallest value. Plain 32-bit arithmetic would be
// undefined behaviour in both cases.
TEST(ALSReference, getChapterCount_saturatesInsteadOfOverflowing) {
    ALSReference reference("C01", "ROM", "", "");
    reference.setToChapter(INT32_MAX);
    EXPECT_EQ(reference.getChapterCount(), INT32_MAX);
    ALSReference backwards("ROM", INT32_MAX, "");
    backwards.setToChapter(INT32_MIN);
    EXPECT_EQ(backwards.getChapterCount(), INT32_MIN);
}

TEST(ALSReference, containsVerse_testsRangeOrSingleVerse) {
    struct Case {
        const char* reference;
        int32_t verse;
        bool contained;
    };
    // Both ends of a range are included. A backwards range such as 7-3 is treated as the single
    // verse 7, so 5 is not in it. A reference without a verse contains -1, because that is the
    // value it stores.
    const Case cases[] = {
        {"JHN.3.16-18", 16, true}, {"JHN.3.16-18", 18, true}, {"JHN.3.16-18", 19, false},
        {"JHN.3.16-18", 15, false}, {"JHN.3.16", 16, true},   {"JHN.3.16", 17, false},
        {"JHN.3", -1, true},        {"JHN.3.7-3", 7, true},   {"JHN.3.7-3", 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reference) + " " + std::to_string(c.verse));
        EXPECT_EQ(ALSReference(c.reference).containsVerse(c.verse), c.contained);
    }
}

TEST(ALSReference, getUsfmReferenceString_readsBackAsTheSameReference) {
    struct Case {
        const char* text;
        const char* usfm;
    };
    // Reading accepts several separators, but writing uses one form: a bar after the collection
    // and dots between the rest. A book alone gets chapter 0 when read and is therefore written as
    // "GEN.0".
    const Case cases[] = {
        {"GEN", "GEN.0"},           {"GEN.1", "GEN.1"},       {"JHN 3:16-18", "JHN.3.16-18"},
        {"C01|PSA.23.1", "C01|PSA.23.1"}, {"C01/GEN.2.4", "C01|GEN.2.4"}, {"REV.22.21", "REV.22.21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ALSReference reference(c.text);
        EXPECT_EQ(reference.getUsfmReferenceString(), c.usfm);
        EXPECT_TRUE(ALSReference(reference.getUsfmReferenceString()).isEqual(reference));
    }
    // Without a chapter the string reads back with chapter 0.
    const ALSReference noChapter("C01", "ROM", "", "");
    // The chapter -1 is left out, giving "C01|ROM", and a book alone reads back as chapter 0. The
    // difference between -1 and 0 is lost on the way through the string.
    EXPECT_EQ(ALSReference(noChapter.getUsfmReferenceString()).getChapterNumber(), 0);
}

TEST(ALSReference, isEqual_comparesIdsExactlyAndIgnoresToChapter) {
    // Two references that differ only in the to-chapter are equal, so code that cares about the
    // last chapter has to compare it separately.
    ALSReference laterChapter("JHN.3.16");
    laterChapter.setToChapter(5);
    ALSReference blankCollection("JHN.3.16");
    blankCollection.setBookCollectionId("  ");

    struct Case {
        const char* label;
        ALSReference other;
        bool equal;
    };
    // An absent, an empty and a blank collection id all count as the same, while a real id such as
    // C01 makes a difference. Book codes are compared with their case, and the to-verse takes
    // part, so 16 and 16-17 differ.
    const Case cases[] = {
        {"made from parts", ALSReference("", "JHN", 3, "16"), true},
        {"to-chapter differs", laterChapter, true},
        {"blank collection id", blankCollection, true},
        {"book code in lower case", ALSReference("jhn.3.16"), false},
        {"verse range", ALSReference("JHN.3.16-17"), false},
        {"collection id", ALSReference("C01|JHN.3.16"), false},
        {"chapter", ALSReference("JHN.4.16"), false},
    };
    const ALSReference reference("JHN.3.16");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(reference.isEqual(c.other), c.equal);
        // The operands are swapped here, so the operator has to agree with isEqual from the other
        // side as well.
        EXPECT_EQ(c.other == reference, c.equal);
    }
}

TEST(ALSReferences, addReference_answersIndexesInOrder) {
    ALSReferences references;
    EXPECT_EQ(references.addReference(ALSReference("GEN.1.1")), 0);
    EXPECT_EQ(references.addReference(ALSReference("EXO.2.3")), 1);
    ASSERT_EQ(references.size(), 2U);
    ASSERT_NE(references.get(1), nullptr);
    EXPECT_EQ(references.get(1)->getUsfmReferenceString(), "EXO.2.3");
    // One past the last index gives null, so a stale index can be tested for.
    EXPECT_EQ(references.get(2), nullptr);

    std::vector<std::string> texts;
    for (const auto& reference : references) {
        texts.push_back(reference.getUsfmReferenceString());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"GEN.1.1", "EXO.2.3"}));
    references.clear();
    EXPECT_TRUE(references.isEmpty());
}
