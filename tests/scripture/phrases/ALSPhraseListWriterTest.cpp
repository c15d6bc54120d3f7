#include "scripture/phrases/ALSPhraseListWriter.h"

#include "PhraseTestChapters.h"
#include "common/utils/TextHelpers.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/parser/sfm/ALSMarkers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

ALSMarkers defaultMarkers() {
    ALSMarkers markers;
    markers.addDefaultUsfmMarkers();
    return markers;
}

ALSPhrasesInfo phrasesInfo(std::string_view endChars) {
    ALSPhrasesInfo info;
    info.setPhraseEndingChars(endChars);
    info.setIncludeAbcInPhraseMarkers(true);
    return info;
}

// Phrases trimmed and joined by "|", as they will be stored.
std::string cut(std::string_view endChars, std::string_view text) {
    const ALSMarkers markers = defaultMarkers();
    const ALSPhraseListWriter writer(phrasesInfo(endChars), markers);
    std::vector<std::string> phrases;
    writer.processContentForPhrases(text, phrases, "");
    std::string joined;
    for (const std::string& phrase : phrases) {
        joined += (joined.empty() ? "" : "|") + std::string(vellumry::text::trimBlanks(phrase));
    }
    return joined;
}

// "label|phrase" lines joined by new lines.
std::string listing(const ALSLabeledPhrases& list) {
    std::string text;
    for (const ALSLabeledPhrase& phrase : list) {
        text += phrase.getLabel() + "|" + phrase.getPhrase() + "\n";
    }
    return text;
}

TEST(ALSPhraseListWriterTest, PreparesPhraseEndCharacters) {
    EXPECT_EQ(ALSPhraseListWriter::prepareAudioPhraseEndChars(". , ; \\u0591"), ".,;\u0591");
    EXPECT_EQ(ALSPhraseListWriter::prepareAudioPhraseEndChars(".\\s U+003F"), ". ?");
}

TEST(ALSPhraseListWriterTest, CutsTextIntoPhrases) {
    struct Case {
        const char* endChars;
        const char* text;
        const char* phrases;
    };
    const Case cases[] = {
        {".,", "In the beginning, God created the heavens.", "In the beginning,|God created the heavens."},
        {".", "In the beginning, God created the heavens.", "In the beginning, God created the heavens."},
        // Numbers are never cut; a comma after a number still ends a phrase.
        {".,:", "see John 3:16, and read on", "see John 3:16,|and read on"},
        {":", "see John 3:16, and read on", "see John 3:16, and read on"},
        {",", "verses 3, 4 and 5 too", "verses 3, 4 and 5 too"},
        {".,", "pay 1,000 or 2.5 now", "pay 1,000 or 2.5 now"},
        // Not at the first character, nor within the last four.
        {",", ", and then more words", ", and then more words"},
        {",", "one two, ab", "one two, ab"},
        {",", "one, two", "one,|two"},
        // "\s" makes every blank a phrase end.
        {"\\s", "one two three", "one|two|three"},
        // Closing marks and runs of end characters stay with their phrase.
        {".", "He said, \u201CLet there be light.\u201D And there was light.",
         "He said, \u201CLet there be light.\u201D|And there was light."},
        {".", "Il dit : \u00AB lumi\u00E8re. \u00BB Et la lumi\u00E8re fut.",
         "Il dit : \u00AB lumi\u00E8re. \u00BB|Et la lumi\u00E8re fut."},
        {".", "It was (very good.) Then evening came.", "It was (very good.)|Then evening came."},
        {"?!.", "What is this?! It is good.", "What is this?!|It is good."},
        // Nothing is cut inside a tag; a stray "<" is text.
        {".", "<span class=\"x.y\">word</span> and more. Then the end",
         "<span class=\"x.y\">word</span> and more.|Then the end"},
        {".", "a < b. Then c is more", "a < b.|Then c is more"},
        // The etnahta marks a word's middle: the phrase ends with the word.
        {"\\u0591", "\u05D0\u05B1\u05DC\u05B9\u05D4\u05B4\u0591\u05D9\u05DD \u05D0\u05EA \u05D4\u05E9\u05DE\u05D9\u05DD",
         "\u05D0\u05B1\u05DC\u05B9\u05D4\u05B4\u0591\u05D9\u05DD|\u05D0\u05EA \u05D4\u05E9\u05DE\u05D9\u05DD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cut(c.endChars, c.text), c.phrases) << c.endChars << " in " << c.text;
    }
}

TEST(ALSPhraseListWriterTest, TrimsStoredPhrases) {
    const ALSLabeledPhrase phrase("1", " \t\u00A0 \u00A0word. \n");
    EXPECT_EQ(phrase.getPhrase(), "word.");
}

constexpr std::string_view kChapter = "\\c 1\n"
                                      "\\s1 The \\it Creation\\it*\n"
                                      "\\p\n"
                                      "\\v 1 In the beginning, God\\f + \\ft a note.\\f* created the heavens.\n"
                                      "\\v 2 The earth was empty.\n"
                                      "\\zs hidden words here.\n"
                                      "\\ms Book One\n"
                                      "\\s God Speaks\n"
                                      "\\p\n"
                                      "\\v 3 God said, let there be light.\n"
                                      "\\v 4 Amen.\n";

struct LabelCase {
    const char* name;
    bool abc;
    bool headings;
    ALSTimingLevel level;
    const char* expected;
};

TEST(ALSPhraseListWriterTest, LabelsPhrasesOfAChapter) {
    const LabelCase cases[] = {
        {"letters and headings", true, true, ALSTimingLevel::PHRASE_LEVEL,
         // A heading is read as its words, as its page shows them.
         "s1|The Creation\n1a|In the beginning,\n1b|God created the heavens.\n"
         "2a|The earth was empty.\n.|hidden words here.\ns2|God Speaks\n"
         "3a|God said,\n3b|let there be light.\n4|Amen.\n"},
        {"no letters, no headings", false, false, ALSTimingLevel::PHRASE_LEVEL,
         "1|In the beginning,\n|God created the heavens.\n2|The earth was empty.\n.|hidden words here.\n"
         "3|God said,\n|let there be light.\n4|Amen.\n"},
        {"verse level", true, false, ALSTimingLevel::VERSE_LEVEL,
         "1|In the beginning, God created the heavens.\n2|The earth was empty. hidden words here.\n"
         "3|God said, let there be light.\n4|Amen.\n"},
    };
    const ALSMarkers markers = defaultMarkers();
    ALSChapter chapter(0, 1);
    vellumry::test::addSfmElements(chapter, kChapter);
    for (const LabelCase& c : cases) {
        ALSPhrasesInfo info;
        info.setPhraseEndingChars(".,;");
        info.setIncludeAbcInPhraseMarkers(c.abc);
        info.setIncludeSectionHeadings(c.headings);
        info.setTimingLevel(c.level);
        ALSPhraseListWriter writer(info, markers);
        EXPECT_EQ(listing(writer.getLabeledPhrasesForChapter(chapter)), c.expected) << c.name;
    }
}

TEST(ALSPhraseListWriterTest, TextBeforeTheFirstVerseTakesLettersAlone) {
    const ALSMarkers markers = defaultMarkers();
    ALSChapter chapter(0, 1);
    vellumry::test::addSfmElements(chapter, "\\c 1\n\\q1 A psalm, of David.\n\\v 1 Praise him.\n");
    ALSPhrasesInfo info = phrasesInfo(",.");
    info.setIncludeAbcInPhraseMarkers(false);
    ALSPhraseListWriter writer(info, markers);
    EXPECT_EQ(listing(writer.getLabeledPhrasesForChapter(chapter)), "a|A psalm,\nb|of David.\n1|Praise him.\n");
}

TEST(ALSPhraseListWriterTest, LabelsPagesOfAPictureBookReadFromOneFile) {
    const ALSMarkers markers = defaultMarkers();
    ALSBook book;
    book.setBookType(ALSBookType::PICTURE_STORY);
    book.setStoryBookAudioMode(ALSStoryBookAudioMode::SINGLE_FILE);
    vellumry::test::addSfmElements(book.getOrAddChapter(1), "\\p One day, a boy went out.\n");
    vellumry::test::addSfmElements(book.getOrAddChapter(2), "\\p He came home.\n");
    ALSPhraseListWriter writer(phrasesInfo(",."), markers);
    EXPECT_EQ(listing(writer.getLabeledPhrases(book, *book.getChapter(2))),
              "1a|One day,\n1b|a boy went out.\n2|He came home.\n");
}

} // namespace
