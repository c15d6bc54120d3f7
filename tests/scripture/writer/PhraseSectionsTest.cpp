/*
 * Checks where a chapter page is cut into text sections when its audio is timed by phrase. SetUp
 * puts the phrase-ending characters in the configuration, timedBook builds a book with one timing
 * per label, and the page library writes chapter 1 as HTML. sectionIds then reads the section ids
 * back from that HTML, and the tests compare them with the labels or with a shorter list where a
 * timing should yield no section.
 */
#include "scripture/writer/ALSDisplayWriter.h"

#include "PageTestLibrary.h"
#include "common/config/ALCFeatures.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/audio/ALSAudioTimingParser.h"
#include "scripture/config/ALSConfig.h"
#include "support/HtmlStructure.h"
#include "support/TestData.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Chapter pages whose audio is timed by phrase, one second a timing.
class PhraseSections : public ::testing::Test {
protected:
    void SetUp() override { pages.config().getFeatures().setValue("audio-phrase-end-chars", ".,;:!?"); }

    // The label at index i is timed from second i to i + 1, in tab-separated lines of start, end
    // and label: {"3a", "3b"} becomes "0, 1, 3a" and "1, 2, 3b".
    ALSBook& timedBook(std::string_view sfm, const std::vector<std::string>& labels) {
        ALSBook& book = pages.addBook("GEN", sfm);
        ALSAudioInfo& audio = book.addAudio(1, "A1");
        audio.getAudioFile().setFilename("gen1.mp3");
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            lines.push_back(std::to_string(i) + "\t" + std::to_string(i + 1) + "\t" + labels[i]);
        }
        ALSAudioTimingParser().loadTimingsFromStringList(lines, audio);
        return book;
    }

    // The ids of the page's text sections, in order.
    static std::vector<std::string> sectionIds(std::string_view html) {
        std::vector<std::string> ids;
        for (std::size_t at = html.find("<div id=\""); at != std::string_view::npos;
             at = html.find("<div id=\"", at + 1)) {
            // The searched text is 9 characters long, so the id starts at at + 9. The 12
            // characters from its closing quote must open a class that begins with "txs"; further
            // class names may follow, and divs with other classes are skipped.
            const std::size_t start = at + 9;
            const std::size_t end = html.find('"', start);
            if (html.substr(end, 12) == "\" class=\"txs") {
                ids.emplace_back(html.substr(start, end - start));
            }
        }
        return ids;
    }

    vellumry::test::PageTestLibrary pages;
};

TEST_F(PhraseSections, AWebChapterHasOneSectionPerTimedPhrase) {
    const std::string sfm =
        "\\id GEN\n" + vellumry::test::readFile(vellumry::test::dataPath("scripture/phrases/genesis1.sfm"));
    // The labels serve as timings and as the expected section ids, so a missing, extra or
    // reordered section fails the comparison.
    const std::vector<std::string> labels = {"1a", "1b", "2a",   "2b", "3a", "3a_2", "3b", "3c",
                                             "4a", "4b", "4c",   "5a", "5b", "5c",   "5d"};
    ALSBook& book = timedBook(sfm, labels);
    const std::string page = pages.page(book, 1);
    EXPECT_TRUE(vellumry::test::isWellFormedPage(page));
    EXPECT_EQ(vellumry::test::duplicateIds(page), std::vector<std::string>{});
    EXPECT_EQ(sectionIds(page), labels);
    EXPECT_NE(page.find(R"(<div id="3a_2" class="txs)"), std::string::npos);
}

TEST_F(PhraseSections, CutsOnlyWhereTheTimingsExpectAPhrase) {
    struct Case {
        const char* name;
        const char* verse;
        std::vector<std::string> labels;
        std::vector<std::string> ids;
    };
    // In the first case the verse could also be cut after the closing quotation mark, but only
    // "3b" is left to time, so the rest stays in one section. In "Many words. Go" just " Go",
    // three characters, follows the full stop, so "3b" gets no section.
    const Case cases[] = {
        {"one cut: the timing after 3b is of the next verse", "Then he said, \u201CGo.\u201D And they went.",
         {"3a", "3b", "4"}, {"3a", "3b", "4"}},
        {"no timing after the verse's first phrase", "Then he said, go and see.", {"3a"}, {"3a"}},
        {"numbers and entities are never cut", "see 3:16, and 1,000 in 3, 4 and more words here",
         {"3a", "3b"}, {"3a", "3b"}},
        {"no cut within the last four characters", "Many words. Go", {"3a", "3b"}, {"3a"}},
        {"the word before the fourth word timing", "one two three four five", {"3a", "3a_4"}, {"3a", "3a_4"}},
    };
    for (const Case& c : cases) {
        // The cases share one library and each adds a book under the code GEN, so each starts with
        // a reset writer.
        pages.resetWriter();
        ALSBook& book = timedBook(std::string("\\id GEN\n\\c 1\n\\p\n\\v 3 ") + c.verse + "\n\\v 4 Next.\n", c.labels);
        const std::string body = pages.body(book, 1);
        std::vector<std::string> expected = c.ids;
        // Verse 4 gets its section even when no timing names it, so {"3a"} is compared as {"3a",
        // "4"}; the first case lists "4" already.
        if (std::find(expected.begin(), expected.end(), "4") == expected.end()) {
            expected.push_back("4");
        }
        EXPECT_EQ(sectionIds(body), expected) << c.name << "\n" << body;
    }
}

} // namespace
