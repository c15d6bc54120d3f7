/*
 * Plays searches through a scripted runner and checks what the results screen makes of them: its
 * rows, book index, count and text formats, and when it pauses or stops the runner. A test opens
 * the screen with search(), posts hits and the end, then calls settle(), since posted work reaches
 * the screen only when the loop runs. Rows are addressed in two ways: by section, which is the
 * book's position in the collection, with a row inside it, or by flat row in the list's model,
 * where headers count too. The count and the limit go by marked matches, not by hits.
 */
#include "SearchScreensFixture.h"

#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/search/SearchInfo.h"
#include "app/services/Scripture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace vellumry::search {
namespace {

using model::Constants;

// A context with that many marked matches.
std::string marked(int matches) {
    // One hit can stand for many matches this way: marked(1232) is a single row of the list but
    // adds 1232 to the count.
    std::string text = "In the beginning";
    for (int i = 0; i < matches; ++i) {
        text += " <b><u>word</u></b>";
    }
    return text;
}

class SearchResultsTest : public testing::SearchScreensFixture {
protected:
    // Titles of the list's rows from the top, headers included.
    std::vector<QString> listRows(SearchResultsViewController& results) {
        std::vector<QString> rows;
        // Headers and results are all top-level rows of the model, so one pass without a parent
        // index reads the list as it stands on the screen. A book with two hits gives three rows.
        QAbstractItemModel* model = results.searchTableView()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            rows.push_back(model->index(row, 0).data().toString());
        }
        return rows;
    }
    std::vector<QString> indexRows(SearchResultsViewController& results) {
        std::vector<QString> rows;
        for (int row = 0; row < results.searchTableIndex()->count(); ++row) {
            rows.push_back(results.searchTableIndex()->item(row)->text());
        }
        return rows;
    }
};

TEST_F(SearchResultsTest, hitsOfTwoBooks_fillTwoSectionsInBookOrderAndTheIndexInArrivalOrder) {
    SearchResultsViewController* results = search("word");
    ASSERT_NE(results, nullptr);
    ASSERT_NE(runner, nullptr);
    ASSERT_EQ(runner->requests.size(), 1U);
    EXPECT_EQ(runner->requests[0].text, "word");
    EXPECT_EQ(runner->requests[0].bookCollectionId, "C01");
    EXPECT_EQ(results->statusText(), QStringLiteral("Found: 0"));
    EXPECT_TRUE(results->activityIndicator()->isVisible());
    EXPECT_TRUE(results->searchTableIndex()->isHidden());

    // Romans comes first although John stands before it in the collection, so the order of arrival
    // and the order of the books differ, and the list and the index can be told apart.
    runner->hit("ROM", 1, 1, marked(1));
    settle();
    EXPECT_FALSE(results->searchTableIndex()->isHidden()) << "shown with the first book";
    runner->hit("JHN", 3, 16, marked(1));
    runner->hit("JHN", 3, 17, marked(1232));
    runner->end();
    settle();

    const int64_t john = bookPosition("JHN");
    const int64_t romans = bookPosition("ROM");
    EXPECT_EQ(results->numberOfRowsInSection(john), 2);
    EXPECT_EQ(results->numberOfRowsInSection(romans), 1);
    // A book without hits still has its section, but with no rows, no title and no height, so
    // nothing of it shows between the others.
    EXPECT_EQ(results->numberOfRowsInSection(bookPosition("GEN")), 0);
    EXPECT_EQ(results->titleForHeaderInSection(john), "John");
    EXPECT_EQ(results->titleForHeaderInSection(bookPosition("GEN")), "");
    EXPECT_EQ(results->heightForHeaderInSection(bookPosition("GEN")), 0);
    EXPECT_EQ(listRows(*results),
              (std::vector<QString>{QStringLiteral("John"), QStringLiteral("John 3:16"), QStringLiteral("John 3:17"),
                                    QStringLiteral("Romans"), QStringLiteral("Romans 1:1")}));
    EXPECT_EQ(indexRows(*results).size(), 2U);
    // Entry 0 of the index is Romans, the first to arrive, under its abbreviation; in the list
    // above its header comes after John's.
    EXPECT_EQ(results->indexTitle(0), context.scripture()
                                          .currentBookCollection()
                                          ->flattenedBook(static_cast<int32_t>(romans))
                                          ->labels()
                                          .abbreviation());
    // Three hits, but 1 + 1 + 1232 matches, written with a thousands separator. That is below the
    // limit, so the runner was never paused.
    EXPECT_EQ(results->statusText(), QStringLiteral("Found: 1,234"));
    EXPECT_FALSE(results->activityIndicator()->isVisible()) << "stopped at the end";
    EXPECT_EQ(runner->pauses, 0);
}

TEST_F(SearchResultsTest, theHitThatPassesTheLimitIsShownAndPausesTheSearch) {
    SearchResultsViewController* results = search("word");
    ASSERT_NE(results, nullptr);
    // Two hits of 1000 bring the count to exactly 2000, which must not pause yet: only a count
    // above the limit does.
    runner->hit("GEN", 1, 1, marked(1000));
    runner->hit("GEN", 1, 2, marked(1000));
    settle();
    EXPECT_EQ(runner->pauses, 0) << "2000 matches are not more than the limit";
    // The third hit makes 2001, is still shown and pauses the search. The scripted runner's
    // pause() only counts calls, so the fourth hit is delivered all the same and the screen itself
    // has to leave it out: three rows, and the count stays at 2,001.
    runner->hit("GEN", 1, 3, marked(1));
    runner->hit("GEN", 1, 4, marked(1));
    settle();
    EXPECT_EQ(runner->pauses, 1);
    EXPECT_EQ(results->numberOfRowsInSection(bookPosition("GEN")), 3);
    EXPECT_EQ(results->statusText(), QStringLiteral("Found: 2,001"));
    EXPECT_TRUE(results->activityIndicator()->isVisible()) << "until the paused search returns";
    runner->end();
    settle();
    EXPECT_FALSE(results->activityIndicator()->isVisible());
}

TEST_F(SearchResultsTest, aSearchWithoutHits_showsTheOneNoMatchesRowWhichATapLeavesAlone) {
    SearchResultsViewController* results = search("zzz");
    ASSERT_NE(results, nullptr);
    runner->end();
    settle();
    // No book has a hit, yet section 0 answers one row: the message takes the place of a result
    // there, without a header above it.
    EXPECT_EQ(results->numberOfRowsInSection(0), 1);
    EXPECT_EQ(listRows(*results), std::vector<QString>{QStringLiteral("No matches found")});
    EXPECT_EQ(results->statusText(), QStringLiteral("Found: 0"));

    const QTreeView& list = *results->searchTableView();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(0, 0)).center());
    settle();
    // The click lands on a real row of the list, so it is the screen that must tell the message
    // from a result: no segue, and the book shown stays the same.
    EXPECT_EQ(navigator.topScreen(), results);
    EXPECT_FALSE(navigator.performed(Constants::selectSearchResultSegue));
    EXPECT_EQ(shownBook(), "GEN");
}

TEST_F(SearchResultsTest, aTappedResultPausesTheSearchAndShowsItsVerseHighlightedOnTheReadingScreen) {
    SearchResultsViewController* results = search("word");
    ASSERT_NE(results, nullptr);
    runner->hit("JHN", 3, 16, marked(1));
    settle();
    const QTreeView& list = *results->searchTableView();
    // Row 0 is John's header, row 1 its first result.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(1, 0)).center());
    // The reading screen was sent to the verse, to be coloured, before the return.
    ASSERT_NE(reading->currentPage(), nullptr);
    // Checked before settle(), so the page has to be told its verse within the click itself and
    // not by work queued for later.
    EXPECT_EQ(reading->currentPage()->loading().verseNumber(), "16");
    EXPECT_TRUE(reading->currentPage()->loading().highlight());
    settle();
    // Pausing and stopping are separate steps here: the tap pauses the search once, and leaving
    // the screen stops it once.
    EXPECT_EQ(runner->pauses, 1);
    EXPECT_TRUE(navigator.performed(Constants::selectSearchResultSegue));
    EXPECT_EQ(navigator.topScreen(), reading);
    EXPECT_EQ(shownBook(), "JHN");
    EXPECT_EQ(reading->place().chapterNumber(), 3);
    EXPECT_EQ(runner->stops, 1) << "the screen left behind takes nothing more";
}

TEST_F(SearchResultsTest, leavingMidSearch_stopsTheRowsAndEmptiesTheSearchRecord) {
    SearchResultsViewController* results = search("word");
    ASSERT_NE(results, nullptr);
    runner->hit("GEN", 1, 1, marked(1));
    settle();
    QPointer<SearchResultsViewController> watched(results);
    // Hits already on their way when the reader goes back.
    runner->hit("GEN", 1, 2, marked(1));
    // The second hit is still queued at this point. Leaving stops the runner, which drops work
    // posted for an earlier search, so that hit is never delivered in the settle() below.
    ASSERT_TRUE(navigator.pop(*results));
    settle();
    EXPECT_EQ(runner->stops, 1);
    EXPECT_FALSE(runner->running);
    auto* entry = dynamic_cast<SearchSelectViewController*>(navigator.topScreen());
    ASSERT_NE(entry, nullptr);

    // Searching again writes the new text: the record was emptied.
    entry->searchTextField()->setText(QStringLiteral("light"));
    // With the switch off the new request must ask for parts of words too; a record that kept the
    // first search would show in the text or in this flag.
    entry->matchSwitch()->setChecked(false);
    entry->searchButtonPress();
    settle();
    ASSERT_EQ(runner->requests.size(), 2U);
    EXPECT_EQ(runner->requests[1].text, "light");
    EXPECT_FALSE(runner->requests[1].wholeWords);
    auto* again = dynamic_cast<SearchResultsViewController*>(navigator.topScreen());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->numberOfRowsInSection(bookPosition("GEN")), 0) << "no late row of the first search";
}

TEST_F(SearchResultsTest, theIndexScrollsToItsBookAndIsSizedToItsTitles) {
    SearchResultsViewController* results = search("word");
    ASSERT_NE(results, nullptr);
    // Forty rows on either side of John make the list longer than its view. Those after it matter
    // as well: without them the list could not scroll far enough to bring John's header to the
    // top.
    for (int verse = 1; verse <= 40; ++verse) {
        runner->hit("GEN", 1, verse, marked(1));
    }
    runner->hit("JHN", 3, 16, marked(1));
    for (int verse = 1; verse <= 40; ++verse) {
        runner->hit("ROM", 1, verse, marked(1));
    }
    runner->end();
    settle();
    const int width = results->indexColumnWidth();
    EXPECT_GT(width, 0);
    const QListWidget& index = *results->searchTableIndex();
    // Three books have hits, so the index is three rows high plus 6 pixels, whatever the length of
    // the list beside it.
    EXPECT_EQ(index.height(), 3 * SearchResultsViewController::kIndexRowHeight + 6);
    // Item 1 is John, the second book to arrive. The point (5, 2) asked for below lies just inside
    // the top left corner of the list, so it finds whichever row is on top.
    QTest::mouseClick(index.viewport(), Qt::LeftButton, {}, index.visualItemRect(index.item(1)).center());
    settle();
    const QTreeView& list = *results->searchTableView();
    EXPECT_EQ(list.indexAt(QPoint(5, 2)).data().toString(), QStringLiteral("John")) << "its header on top";
    EXPECT_EQ(runner->pauses, 0) << "the index moves the list only";
}

TEST_F(SearchResultsTest, aRowsTextMarksItsMatchesInTheMatchFont) {
    SearchResultsViewController* results = search("word");
    ASSERT_NE(results, nullptr);
    runner->hit("GEN", 1, 1, "a <b><u>word</u></b> and <b><u>\xF0\x9D\x90\x80x</u></b>");
    settle();
    const AttributedText& text = results->attributedText({bookPosition("GEN"), 0});
    EXPECT_EQ(text.text, QString::fromUtf8("a word and \xF0\x9D\x90\x80x"));
    // Positions count in the text with the marks taken out: "a " puts the first match at 2, and "a
    // word and " is 11 units long, where the second begins. Its first letter takes a surrogate
    // pair, so with the x it measures 3.
    ASSERT_EQ(text.formats.size(), 2);
    EXPECT_EQ(text.formats[0].start, 2);
    EXPECT_EQ(text.formats[0].length, 4);
    EXPECT_TRUE(text.formats[0].format.fontUnderline());
    EXPECT_EQ(text.formats[1].start, 11);
    EXPECT_EQ(text.formats[1].length, 3) << "a letter outside the basic plane is two units";
    // The same address, not just an equal text: a second call hands back the stored result instead
    // of building it again.
    EXPECT_EQ(&results->attributedText({bookPosition("GEN"), 0}), &text) << "made once";
}

TEST_F(SearchResultsTest, markupInTheEditionsTextShowsAsText) {
    SearchResultsViewController* results = search("x");
    ASSERT_NE(results, nullptr);
    runner->hit("GEN", 1, 1, "<img src=x onerror=alert(1)> <b><u>x</u></b> &amp;");
    settle();
    const AttributedText& text = results->attributedText({bookPosition("GEN"), 0});
    EXPECT_EQ(text.text, QStringLiteral("<img src=x onerror=alert(1)> x &amp;"));
    // Only the marks of a match are taken out; the img tag and "&amp;" stay letter for letter. Two
    // ranges result: the match x at 29, after the 28 characters of the tag and a space, and the
    // digit in "alert(1)" at 25. The match comes first in the list although it stands later in the
    // text.
    ASSERT_EQ(text.formats.size(), 2);
    EXPECT_EQ(text.formats[0].start, 29);
    // The figure is the program's.
    EXPECT_EQ(text.formats[1].start, 25);
    EXPECT_EQ(text.formats[1].length, 1);
}

// Figures of the results are drawn in the program's font, over the
// edition's: in the text of a hit (over a match's font too) and in the count.
TEST_F(SearchResultsTest, figuresAreInTheProgramsFont) {
    SearchResultsViewController* results = search("fish");
    ASSERT_NE(results, nullptr);
    runner->hit("JHN", 21, 11, "full of great <b><u>fish 153</u></b>, and 3");
    settle();
    const AttributedText& text = results->attributedText({bookPosition("JHN"), 0});
    const QStringList programFamily{QApplication::font().family()};
    QStringList figures;
    for (const QTextLayout::FormatRange& range : text.formats) {
        // Match ranges are underlined and figure ranges are not, so this keeps the figures alone.
        // "153" lies inside a match and still has a range of its own.
        if (!range.format.fontUnderline() && range.format.fontFamilies().toStringList() == programFamily) {
            figures.append(text.text.mid(range.start, range.length));
        }
    }
    EXPECT_EQ(figures, (QStringList{QStringLiteral("153"), QStringLiteral("3")}));
    EXPECT_EQ(results->statusText(), QStringLiteral("Found: 1"));
    // The label holds markup that sets the font of the number, while statusText() answers the
    // plain words, so the two are checked apart.
    EXPECT_EQ(results->searchResultLabel()->text(),
              QStringLiteral("Found: <span style=\"font-family: '%1'\">1</span>").arg(programFamily.front()));
}

} // namespace
} // namespace vellumry::search
