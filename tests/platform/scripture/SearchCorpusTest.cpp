// The search worker over the whole World English Bible, as a reader uses it:
// what typed words, phrases, marker names, expression syntax and lone
// accents find in a real edition full of markup.
#include "platform/scripture/SearchWorker.h"

#include "scripture/library/ALSReference.h"
#include "support/CorpusEdition.h"
#include "support/TestData.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// One worker for every test: its first search reads the whole Bible.
class SearchCorpus : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        edition = vellumry::test::makeCorpusEdition(vellumry::test::corpusFolder(), "World English Bible").release();
        if (edition != nullptr) {
            worker = new vellumry::SearchWorker(edition->path(), "C01");
        }
    }
    static void TearDownTestSuite() {
        delete worker;
        worker = nullptr;
        delete edition;
        edition = nullptr;
    }
    void SetUp() override {
        if (worker == nullptr) {
            GTEST_SKIP() << "no USFM files in " << vellumry::test::corpusFolder();
        }
    }

    static std::vector<AISSearchResultIOS> search(const std::string& text, bool wholeWords, bool accents = false) {
        worker->startSearch(text, wholeWords, accents);
        worker->waitUntilIdle();
        return worker->takeResults();
    }

    static vellumry::test::TemporaryFolder* edition;
    static vellumry::SearchWorker* worker;
};

vellumry::test::TemporaryFolder* SearchCorpus::edition = nullptr;
vellumry::SearchWorker* SearchCorpus::worker = nullptr;

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The texts between the marks of a context.
std::vector<std::string> markedTexts(const std::string& context) {
    std::vector<std::string> marked;
    for (std::size_t start = context.find("<b><u>"); start != std::string::npos;
         start = context.find("<b><u>", start + 1)) {
        const std::size_t end = context.find("</u></b>", start);
        if (end == std::string::npos) {
            break;
        }
        marked.push_back(context.substr(start + 6, end - start - 6));
    }
    return marked;
}

std::string where(const AISSearchResultIOS& hit) {
    return hit.getReference()->getUsfmReferenceString();
}

} // namespace

TEST_F(SearchCorpus, rareWord_listsItsVersesInBookOrderEachMarked) {
    const std::vector<AISSearchResultIOS> hits = search("Laodicea", true);
    std::vector<std::string> places;
    for (const AISSearchResultIOS& hit : hits) {
        places.push_back(where(hit));
        const std::vector<std::string> marked = markedTexts(hit.getContext());
        ASSERT_FALSE(marked.empty()) << hit.getContext();
        for (const std::string& word : marked) {
            EXPECT_EQ(word, "Laodicea");
        }
    }
    EXPECT_EQ(places,
              (std::vector<std::string>{"COL.2.1", "COL.4.13", "COL.4.15", "COL.4.16", "REV.1.11", "REV.3.14"}));
}

TEST_F(SearchCorpus, wholeWord_standsBesidePunctuationAndQuotationMarks) {
    bool beforeSemicolon = false;
    bool afterQuotationMark = false;
    for (const AISSearchResultIOS& hit : search("light", true)) {
        beforeSemicolon = beforeSemicolon || hit.getContext().find("<b><u>light</u></b>;") != std::string::npos;
        afterQuotationMark = afterQuotationMark || hit.getContext().find("“<b><u>Light</u></b>") != std::string::npos;
        for (const std::string& word : markedTexts(hit.getContext())) {
            EXPECT_EQ(lower(word), "light") << where(hit);
        }
    }
    EXPECT_TRUE(beforeSemicolon);
    EXPECT_TRUE(afterQuotationMark);
}

TEST_F(SearchCorpus, markerNames_areNoWords) {
    // "add" is a word of the text and the name of a marker that stands
    // nearly two thousand times: only the word is found, and no context
    // shows markup.
    const std::vector<AISSearchResultIOS> hits = search("add", true);
    ASSERT_FALSE(hits.empty());
    EXPECT_LT(hits.size(), 100U) << "hits, nearly all of them the marker";
    for (const AISSearchResultIOS& hit : hits) {
        EXPECT_EQ(hit.getContext().find('\\'), std::string::npos) << where(hit) << " " << hit.getContext();
        for (const std::string& word : markedTexts(hit.getContext())) {
            EXPECT_EQ(lower(word), "add") << where(hit);
        }
    }
    for (const char* marker : {"wj", "ft", "fqa", "xt"}) {
        EXPECT_TRUE(search(marker, true).empty()) << marker;
    }
}

TEST_F(SearchCorpus, textAsThePageShowsIt_isFoundAcrossMarkers) {
    // John 3:3 reads «Jesus answered him, \wj “Most certainly...».
    std::vector<std::string> places;
    for (const AISSearchResultIOS& hit : search("answered him, “Most", true)) {
        places.push_back(where(hit));
        EXPECT_NE(hit.getContext().find("<b><u>answered him, “Most</u></b>"), std::string::npos);
    }
    EXPECT_NE(std::find(places.begin(), places.end(), "JHN.3.3"), places.end());
}

TEST_F(SearchCorpus, expressionSyntaxAndLoneAccents_findOnlyWhatTheyAre) {
    for (const bool wholeWords : {true, false}) {
        for (const AISSearchResultIOS& hit : search(".*(", wholeWords)) {
            for (const std::string& word : markedTexts(hit.getContext())) {
                EXPECT_EQ(word, ".*(") << where(hit);
            }
        }
        // A lone combining accent: nothing when accents are folded away, and
        // nothing stands alone to match it when they count.
        for (const bool accents : {false, true}) {
            EXPECT_TRUE(search("\xCC\x81", wholeWords, accents).empty()) << wholeWords << accents;
        }
    }
}
