// The search record, the marked text of a hit and the keyboard's grid:
// plain objects, tested without screens.

#include "app/screens/search/MarkedContext.h"
#include "app/screens/search/SearchInfo.h"
#include "app/screens/search/SpecialCharactersFlowLayout.h"
#include "scripture/library/ALSReference.h"

#include <gtest/gtest.h>

namespace vellumry::search {
namespace {

AISSearchResultIOS hit(const std::string& context) {
    return AISSearchResultIOS(ALSSearchResult(ALSReference(std::string("C01"), std::string("GEN"), 1, "1"), context));
}

TEST(SearchInfo, startsAtRestAndResetsForASearchKeepingItsTextAndOptions) {
    SearchInfo info;
    EXPECT_EQ(info.searchString(), "");
    EXPECT_TRUE(info.matchWholeWord());
    EXPECT_TRUE(info.matchAccents());
    EXPECT_EQ(info.indexEntryCount(), 0);
    EXPECT_EQ(info.totalResultCount(), 0);

    info.setSearchString("light");
    info.setMatchAccents(false);
    info.reset(3);
    info.addIndexEntry(1, 0);
    info.add(hit("<b><u>light</u></b>"), 1);
    info.setSelectedIndexPath(IndexPath{1, 0});
    info.reset(3);
    EXPECT_EQ(info.searchResults().size(), 3U);
    EXPECT_EQ(info.resultCount(1), 0);
    EXPECT_EQ(info.indexEntryCount(), 0);
    EXPECT_FALSE(info.selectedIndexPath());
    EXPECT_EQ(info.searchString(), "light");
    EXPECT_FALSE(info.matchAccents());
    info.reset(0);
    EXPECT_TRUE(info.searchResults().empty());

    info.countBookAdded();
    info.countBookAdded();
    info.reset();
    EXPECT_EQ(info.searchString(), "");
    EXPECT_TRUE(info.matchAccents());
    EXPECT_EQ(info.booksAdded(), 0);
}

TEST(SearchInfo, countsResultsPerBookAndMatchesInAll) {
    SearchInfo info;
    info.reset(5);
    info.addIndexEntry(4, 0);
    info.addIndexEntry(1, 0);
    info.add(hit("a <b><u>x</u></b> b <b><u>x</u></b>"), 4);
    info.add(hit("no marker"), 1);
    info.add(hit("<b><u><b><u>"), 1);
    EXPECT_EQ(info.indexEntry(0), std::make_pair(int64_t{4}, int64_t{1})) << "arrival order, not book order";
    EXPECT_EQ(info.indexEntry(1), std::make_pair(int64_t{1}, int64_t{2}));
    EXPECT_EQ(info.totalResultCount(), 4);
    EXPECT_EQ(info.resultCount(1), 2);
    ASSERT_NE(info.result({1, 1}), nullptr);
    EXPECT_EQ(info.result({1, 2}), nullptr);

    info.addIndexEntry(4, 7);
    EXPECT_EQ(info.indexEntryCount(), 3) << "a second entry for the same book";
    EXPECT_EQ(info.indexEntry(0).second, 7);
    EXPECT_EQ(info.indexEntry(2).second, 7);
}

TEST(MarkedContext, takesOutTheMarkersAndTheOuterBlanksAndKeepsTheStretchesTheyClose) {
    struct Case {
        const char* context;
        const char* plain;
        std::vector<std::pair<int, int>> marks; // UTF-16 start, length
    };
    const Case cases[] = {
        {"the <b><u>light</u></b> shines", "the light shines", {{4, 5}}},
        {"<b><u>a</u></b> <b><u>b</u></b>", "a b", {{0, 1}, {2, 1}}},
        {"no marks", "no marks", {}},
        {"open <b><u>never closed", "open never closed", {}},
        {"orphan</u></b> end <b><u>x</u></b>", "orphan end x", {{11, 1}}},
        {"<b><u>a<b><u>b</u></b>c</u></b>", "abc", {{0, 2}}},
        {"\xC3\xA9 <b><u>\xF0\x9D\x90\x80</u></b>!", "\xC3\xA9 \xF0\x9D\x90\x80!", {{2, 2}}},
        // A context cut after a phrase's end begins with the blank after it:
        // the row shows none, nor one at the end.
        {" He <b><u>loved</u></b> her. ", "He loved her.", {{3, 5}}},
        {"\t\n<b><u> x </u></b>\n", "x", {{0, 1}}},
        {"  ", "", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.context);
        const Utf16MarkedText marked = toUtf16(parseMarkedContext(test.context));
        EXPECT_EQ(marked.text, QString::fromUtf8(test.plain));
        std::vector<std::pair<int, int>> marks;
        for (const Utf16MarkedText::Range& range : marked.marks) {
            marks.emplace_back(range.start, range.length);
        }
        EXPECT_EQ(marks, test.marks);
    }
}

TEST(SpecialCharactersFlowLayout, placesEveryKeyOnAFiftyPointGrid) {
    const struct {
        SpecialCharactersFlowLayout::Rows rows;
        QSize size;
        std::size_t keys;
    } cases[] = {
        {{{"a", "b", "c"}, {"d", "e", "f", "g", "h"}}, {250, 100}, 8},
        {{{"a"}, {}, {"b", "c"}}, {100, 150}, 3},
        {{}, {0, 0}, 0},
    };
    for (const auto& test : cases) {
        const SpecialCharactersFlowLayout layout(test.rows);
        EXPECT_EQ(layout.collectionViewContentSize(), test.size);
        // Every key whatever the rectangle asked for.
        EXPECT_EQ(layout.layoutAttributesForElementsInRect(QRect(0, 0, 10, 10)).size(), test.keys);
    }
    const SpecialCharactersFlowLayout layout({{"a", "b", "c"}, {"d", "e", "f", "g", "h"}});
    EXPECT_EQ(layout.placedAttributes(2, 1), QRect(100, 50, 50, 50));
}

} // namespace
} // namespace vellumry::search
