// References, verse ranges, chapter numbers and chapter lists read from any
// text stay inside the bounds of chapter and verse numbers, and what is made
// from them can be used without fault.
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSReference.h"
#include "scripture/library/ALSVerseRange.h"
#include "scripture/library/ChapterVerseNumbers.h"
#include "scripture/parser/wendrick/ALSVersificationBook.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vellumry::kMaxChapterOrVerseNumber;

// Pieces of reference and number texts, good and bad.
const std::vector<std::string> kPieces = {
    "GEN",  "JHN",   "C01",         "|",          "/",      ".",          ":",        " ",         "%20",
    "-",    "\xE2\x80\x93", ",",    "1",          "3",      "16",         "99999",    "100000",    "2147483647",
    "2147483648", "99999999999999999999", "0",     "-1",     "a",          "b",        "\xD9\xA3", // Arabic-Indic 3
    "\xE2\x80\x8F", "\xEF\xBC\x91", "\xFF", "\xC3", "4a",    "ch",         "\t",       "+",         "e",
};

// Joins up to 11 pieces, so the text may also be empty. The sequence of mt19937 is fixed by the
// standard and a plain remainder picks the pieces, so a seed gives the same texts with any
// standard library.
std::string randomText(std::mt19937& random) {
    std::string text;
    const std::size_t pieces = random() % 12;
    for (std::size_t i = 0; i < pieces; ++i) {
        text += kPieces[random() % kPieces.size()];
    }
    return text;
}

// The bound is symmetric: negative numbers are accepted here as long as they are no further from
// zero than the largest number.
bool isBounded(int32_t number) {
    return number >= -kMaxChapterOrVerseNumber && number <= kMaxChapterOrVerseNumber;
}

void expectBounded(const ALSReference& reference) {
    EXPECT_TRUE(isBounded(reference.getChapterNumber())) << reference.getChapterNumber();
    EXPECT_TRUE(isBounded(reference.getToChapter())) << reference.getToChapter();
    EXPECT_TRUE(isBounded(reference.getFromVerse())) << reference.getFromVerse();
    EXPECT_TRUE(isBounded(reference.getToVerse())) << reference.getToVerse();
    EXPECT_GE(reference.getChapterCount(), 0);
}

} // namespace

TEST(ReferenceTextRobustness, anyText_readsAsBoundedNumbers) {
    // The fixed seed makes a failing round repeatable. Adding, removing or moving a piece or a
    // call to randomText changes the texts of the rounds that follow.
    std::mt19937 random(8086);
    ALSVersificationBook versification("GEN");
    for (int round = 0; round < 3000; ++round) {
        const std::string text = randomText(random);
        const std::string other = randomText(random);
        SCOPED_TRACE(text + " / " + other);

        const ALSReference reference(text);
        expectBounded(reference);
        // The reference is written out and read again, since its own output must be as harmless to
        // parse as the random input.
        expectBounded(ALSReference(reference.getUsfmReferenceString()));
        ALSReference edited = reference;
        // The setters take text as well, so a reference that began within bounds must stay there
        // after being edited with arbitrary text.
        edited.setVerseRange(other);
        edited.setFromVerse(other);
        edited.setToVerse(text);
        expectBounded(edited);
        expectBounded(ALSReference(std::string("GEN"), text, other));
        // The answer does not matter here or in the other calls whose result is dropped; they are
        // made to show that they finish on odd values.
        edited.containsVerse(kMaxChapterOrVerseNumber);

        const ALSVerseRange range(text);
        const ALSVerseRange otherRange(other);
        EXPECT_GE(range.getFromAsInt(), 0);
        EXPECT_LE(range.getFromAsInt(), kMaxChapterOrVerseNumber);
        // The end of a range is held to the upper bound alone, while the start must also not be
        // negative.
        EXPECT_LE(range.getToAsInt(), kMaxChapterOrVerseNumber);
        range.isOverlappingWithRange(otherRange);
        otherRange.isInsideOfRange(range);

        // Mappings pile up over the rounds, 300 in all, so later lookups run against a table made
        // of many odd entries.
        if (round % 10 == 0) {
            versification.addMapping(text, other);
        }
        // A reference may have no counterpart, so an empty result is accepted and a present one
        // must be bounded.
        if (const std::optional<ALSReference> mapped = versification.getReferenceInOriginalVersification(reference)) {
            expectBounded(*mapped);
        }
        versification.getReferenceInThisVersification(edited);
        // Stops at the first bad round, while the trace still names its two texts, instead of
        // repeating failures over thousands of rounds.
        if (HasFailure()) {
            FAIL() << "round " << round;
        }
    }
}

TEST(ReferenceTextRobustness, anyChapterText_findsOrMakesABoundedChapter) {
    std::mt19937 random(6502);
    for (int round = 0; round < 300; ++round) {
        ALSBook book;
        std::string numbers;
        std::string audioChapters;
        // The pieces themselves contain spaces and commas, so three items can turn into more or
        // fewer entries once the lists are split.
        for (int item = 0; item < 3; ++item) {
            numbers += randomText(random) + " ";
            audioChapters += randomText(random) + ",";
        }
        SCOPED_TRACE(numbers + " / " + audioChapters);
        book.setChapterNumbers(numbers);
        book.addChaptersFromChapterNumbers();
        for (int ask = 0; ask < 5; ++ask) {
            const std::string text = randomText(random);
            // Whatever the text, a usable chapter must come back, numbered from 1 upwards;
            // getChapter below may instead find none.
            ALSChapter& chapter = book.getOrAddChapter(text);
            EXPECT_GE(chapter.getChapterNumber(), 1);
            EXPECT_LE(chapter.getChapterNumber(), kMaxChapterOrVerseNumber);
            if (const ALSChapter* found = book.getChapter(text)) {
                EXPECT_LE(found->getChapterNumber(), kMaxChapterOrVerseNumber);
            }
        }
        for (const ALSChapter& chapter : book.getChapters()) {
            // Comparing addresses shows that no two chapters share a number: a lookup would return
            // one of them for both.
            EXPECT_EQ(book.getChapter(chapter.getChapterNumber()), &chapter);
        }
        book.getChapterNumbersAsString();

        book.setAudioOnlyChapters(audioChapters);
        for (const int32_t number : book.getAudioOnlyChapterNumbers()) {
            // Unlike chapters made from text, the audio-only list may hold the number 0.
            EXPECT_GE(number, 0);
            EXPECT_LE(number, kMaxChapterOrVerseNumber);
        }
        book.loadChaptersForAudioOnlyBook();
        if (HasFailure()) {
            FAIL() << "round " << round;
        }
    }
}
