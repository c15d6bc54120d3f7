// A book measuring a real chapter page in the offscreen web view.
#include "app/model/Book.h"

#include "QtTestLoop.h"
#include "TestScripture.h"
#include "app/model/BookCollection.h"
#include "app/model/BookPositionReports.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtWebView.h"
#include "scripture/library/ALSChapter.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace vellumry::model::test {
namespace {

using vellumry::test::runUntil;

TEST(BookInWebView, MeasuresEveryVerseAndScrollsBackToARecord) {
    TestScripture scripture;
    scripture.scrollPages = true;
    scripture.loadBookCollections();
    BookCollection& collection = *scripture.bookCollection("C01");
    Book& john = *collection.flattenedBook(collection.bookIndex("JHN"));
    collection.setCurrentBook(&john);
    collection.loading().ensureBookLoaded(john);
    ALSChapter* chapter = john.chapter(3);
    ASSERT_NE(chapter, nullptr);
    const auto [flag, page] = john.chapterHtml(3);
    ASSERT_TRUE(flag && page);
    john.setCurrentChapter(3);

    platform::QtMainLoop loop;
    platform::PageProfile profile;
    platform::QtWebView view(loop, profile);
    view.widget()->resize(800, 600);
    view.widget()->show();
    BookPositionReports reports([&collection] { return collection.currentBook(); });
    view.setScriptingEngine(&reports);
    ASSERT_TRUE(vellumry::test::loadPage(view, *page, VELLUMRY_SAMPLE_ASSETS));
    john.positions().pageDidLoad(view);

    john.positions().collectVersePositions(view);
    ASSERT_TRUE(runUntil([&john] { return !john.positions().updatingVersePositions(); }));
    ASSERT_TRUE(john.positions().versePositions().has_value());
    const ALSElementPositions& positions = *john.positions().versePositions();
    int32_t previous = -1;
    for (const std::string& verse : chapter->getVerseNumbers()) {
        SCOPED_TRACE(verse);
        const int32_t position = positions.getPositionOfElement(verse);
        EXPECT_GE(position, 0) << "every verse is measured";
        EXPECT_GE(position, previous) << "verses go down the page (short ones share a line)";
        previous = position;
    }

    // A place part-way into verse 20 becomes a record and is found again.
    const int32_t verse20 = positions.getPositionOfElement("20");
    const int32_t verse21 = positions.getPositionOfElement("21");
    ASSERT_GT(verse21, verse20 + 4);
    const int32_t offset = verse20 + (verse21 - verse20) / 2;
    const std::optional<ALSScrollPosition> record = john.positions().updateScrollPosition(offset);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->getFirstVisiblElementId(), "21");
    EXPECT_EQ(record->getPrevElementId(), "20");

    john.positions().scrollToPosition(view, 600, &*record);
    ASSERT_EQ(scripture.scrolls.size(), 1u);
    // The percentage is whole, so the place may move by one hundredth of a verse.
    EXPECT_LE(std::abs(scripture.scrolls.front() - offset), (verse21 - verse20) / 100 + 1);
    std::optional<std::string> scrolled;
    ASSERT_TRUE(runUntil([&] {
        view.runScript("window.pageYOffset", [&scrolled](const platform::WebView::ScriptResult& result) {
            scrolled = result.value;
        });
        runUntil([&scrolled] { return scrolled.has_value(); });
        const bool there = scrolled == std::to_string(scripture.scrolls.front());
        scrolled.reset();
        return there;
    }));
}

} // namespace
} // namespace vellumry::model::test
