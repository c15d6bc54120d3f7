/*
 * Drives the history list from its page to the reading screen and back, with fake page views,
 * preferences and clock. Most tests fill the history, open the reading screen, push the list above
 * it, then tap an item address or clear the list and check which screen is on top, which place and
 * collection are shown and what layout is stored. An item is addressed by its position in the
 * order of adding, counted from 0, while the page lists the newest first. Screen work is queued,
 * so each action is followed by settle() before anything is checked.
 */
#include "app/screens/annotations/HistoryViewController.h"
#include "ListScreensFixture.h"
#include "app/model/Book.h"
#include "app/platform/fakes/FakeWebView.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/framework/NavigationBar.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/services/History.h"
#include "app/services/LayoutSettings.h"
#include "app/services/Scripture.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vellumry::annotations {
namespace {

using model::Constants;

class HistoryViewControllerTest : public testing::ListScreensFixture {
protected:
    // Romans 8, Genesis 1 of the second collection and John 2 read before;
    // the reading screen adds Genesis 1 of the first, where it opens.
    HistoryViewController* openHistory() {
        loadEdition();
        context.history().loadHistory();
        // The order of these calls fixes the addresses the tests tap: Romans 8 gets position 0,
        // Genesis 1 of C02 position 1 and John 2 position 2, and the place opened below gets 3.
        // The last argument is a minute, so the items lie far enough apart not to be merged.
        addHistory("C01", "ROM", 8, 1);
        addHistory("C02", "GEN", 1, 2);
        addHistory("C01", "JHN", 2, 3);
        openAt("GEN", 1);
        // Null if the scene makes another type of screen, which is why callers assert on it first.
        // The navigator owns the screen; the pointer is only borrowed.
        return push<HistoryViewController>(Constants::historyViewControllerId);
    }

    platform::FakeWebView& page(HistoryViewController& history) {
        // The fixture's factory hands out fake views; with any other kind the cast to a reference
        // throws std::bad_cast.
        return dynamic_cast<platform::FakeWebView&>(history.webView());
    }

    std::filesystem::path historyFile() const { return data / "History" / "history.xml"; }

    // Taps the one item, of the second collection at that place, from John 3
    // of the first shown in two panes.
    void expectLackedPlaceChangesNothing(const char* book, int chapter, const QString& told) {
        loadEdition();
        context.history().loadHistory();
        // Added before the reading screen opens, so this item has position 0, the one tapped
        // below.
        addHistory("C02", book, chapter, 1);
        openAt("JHN", 3);
        reading::ScripturePageViewController* shown = reading->currentPage();
        auto* history = push<HistoryViewController>(Constants::historyViewControllerId);
        ASSERT_NE(history, nullptr);
        // Set once both screens are up, so that the value checked at the end can have been changed
        // only by what follows, here the tap.
        fakes.prefs.setText(services::LayoutSettings::LAST_LAYOUT_KEY, "two");
        page(*history).tapLink("file:///assets/I-0");
        settle();
        EXPECT_EQ(firstPaneId(), "C01");
        EXPECT_EQ(fakes.prefs.text(services::LayoutSettings::LAST_LAYOUT_KEY), "two");
        EXPECT_EQ(shownBook(), "JHN");
        EXPECT_EQ(reading->place().chapterNumber(), 3);
        // The same page object, not just an equal place: a page rebuilt at John 3 would pass the
        // checks above but fail here.
        EXPECT_EQ(reading->currentPage(), shown);
        const screens::alerts::AlertController* alert = reading->place().bookCheck().alert();
        ASSERT_NE(alert, nullptr);
        // Compares the start alone, so the message may go on after it. A missing message counts as
        // empty and fails the check instead of throwing.
        EXPECT_TRUE(alert->message().value_or(QString()).startsWith(told))
            << alert->message().value_or(QString()).toStdString();
    }
};

TEST_F(HistoryViewControllerTest, listsTheItemsNewestFirstUnderTheScreensTitle) {
    HistoryViewController* history = openHistory();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(navigator.topScreen(), history);
    EXPECT_EQ(history->navigationTitle(), QStringLiteral("History"));
    const std::string& html = page(*history).html();
    std::vector<std::size_t> places;
    for (const char* id : {"3", "2", "1", "0"}) {
        places.push_back(html.find(std::string("<div id=\"") + id + "\""));
        // Each id must be found before the order is judged: npos is the largest size_t, so a
        // missing last item would still look sorted.
        ASSERT_NE(places.back(), std::string::npos) << id;
    }
    // Rising offsets in the HTML for the ids 3, 2, 1, 0 mean that the item added last stands
    // first.
    EXPECT_TRUE(std::ranges::is_sorted(places));
    EXPECT_EQ(page(*history).baseFolder(), std::filesystem::path(context.scripture().assetsFolder()));
}

TEST_F(HistoryViewControllerTest, aTappedItemOfTheShownCollectionMovesTheReadingScreenAndKeepsTheLayout) {
    HistoryViewController* history = openHistory();
    ASSERT_NE(history, nullptr);
    fakes.prefs.setText(services::LayoutSettings::LAST_LAYOUT_KEY, "two");
    // The oldest item, listed last.
    page(*history).tapLink("file:///assets/I-0");
    settle();
    EXPECT_EQ(navigator.topScreen(), reading);
    EXPECT_EQ(shownBook(), "ROM");
    EXPECT_EQ(reading->place().chapterNumber(), 8);
    EXPECT_EQ(firstPaneId(), "C01");
    // The item is of C01, the collection already in the first pane, so the stored layout has no
    // reason to change.
    EXPECT_EQ(fakes.prefs.text(services::LayoutSettings::LAST_LAYOUT_KEY), "two");
    EXPECT_TRUE(navigator.performed(Constants::historyReferenceReturnSegue));
}

TEST_F(HistoryViewControllerTest, aTappedItemOfAnotherCollectionSwitchesToOnePaneWithIt) {
    HistoryViewController* history = openHistory();
    ASSERT_NE(history, nullptr);
    fakes.prefs.setText(services::LayoutSettings::LAST_LAYOUT_KEY, "two");
    // Position 1 is Genesis 1 of C02, while Genesis 1 of C01 is on show. Book and chapter are the
    // same in both, so the pane's collection and the stored layout are what prove the switch.
    page(*history).tapLink("file:///assets/I-1");
    settle();
    EXPECT_EQ(navigator.topScreen(), reading);
    EXPECT_EQ(firstPaneId(), "C02");
    EXPECT_EQ(fakes.prefs.text(services::LayoutSettings::LAST_LAYOUT_KEY), "single");
    EXPECT_EQ(shownBook(), "GEN");
    EXPECT_EQ(reading->place().chapterNumber(), 1);
}

// An item of another collection at a place it lacks (a chapter, a book)
// leaves the layout, the panes and the page as they were, and says so.
TEST_F(HistoryViewControllerTest, aTappedItemOfAnotherCollectionAtAChapterItLacksChangesNothingAndSaysSo) {
    expectLackedPlaceChangesNothing("GEN", 90, QStringLiteral("Genesis 90 is not in this edition"));
}

TEST_F(HistoryViewControllerTest, aTappedItemOfAnotherCollectionInABookItLacksChangesNothingAndSaysSo) {
    // The expected text has the book's id, where the test above expects the name Genesis: there
    // the collection has the book and lacks just the chapter.
    expectLackedPlaceChangesNothing("JUD", 1, QStringLiteral("JUD 1 is not in this edition"));
}

// An item of a collection the edition no longer has keeps the layout and the
// panes: the reader goes to its book and chapter in the collection shown.
TEST_F(HistoryViewControllerTest, aTappedItemOfACollectionGoneKeepsTheLayoutAndGoesToItsChapter) {
    loadEdition();
    context.history().loadHistory();
    // C09 stands for the collection that is gone; Romans 8 is then looked for in C01, the one on
    // show.
    addHistory("C09", "ROM", 8, 1);
    openAt("GEN", 1);
    auto* history = push<HistoryViewController>(Constants::historyViewControllerId);
    ASSERT_NE(history, nullptr);
    fakes.prefs.setText(services::LayoutSettings::LAST_LAYOUT_KEY, "two");
    page(*history).tapLink("file:///assets/I-0");
    settle();
    EXPECT_EQ(navigator.topScreen(), reading);
    EXPECT_EQ(firstPaneId(), "C01");
    EXPECT_EQ(fakes.prefs.text(services::LayoutSettings::LAST_LAYOUT_KEY), "two");
    EXPECT_EQ(shownBook(), "ROM");
    EXPECT_EQ(reading->place().chapterNumber(), 8);
}

// Addresses the page never makes are refused: nothing moves, the screen stays.
TEST_F(HistoryViewControllerTest, anItemAddressWithoutAPositionOfTheListChangesNothing) {
    HistoryViewController* history = openHistory();
    ASSERT_NE(history, nullptr);
    // The four items have positions 0 to 3, so I-4 is one past the end. The next three have no
    // valid number after the prefix, and D-0 has a prefix this list doesn't take. The last one
    // ends in a valid I-0, so it must be refused for what comes before that.
    for (const char* address : {"file:///assets/I-4", "file:///assets/I-x", "file:///assets/I--1", "I-",
                                "file:///assets/D-0", "https://example.org/I-0"}) {
        page(*history).tapLink(address);
        settle();
        // Checked after each address, so that a failure names the one that was let through.
        EXPECT_EQ(navigator.topScreen(), history) << address;
        EXPECT_EQ(shownBook(), "GEN") << address;
        EXPECT_EQ(firstPaneId(), "C01") << address;
    }
    EXPECT_FALSE(navigator.performed(Constants::historyReferenceReturnSegue));
}

TEST_F(HistoryViewControllerTest, clearingDeletesTheFileAndReturnsToTheReadingScreen) {
    HistoryViewController* history = openHistory();
    ASSERT_NE(history, nullptr);
    // Saved first so that the file exists; otherwise its absence after clearing would prove
    // nothing.
    ASSERT_TRUE(context.history().saveHistory().isOk());
    ASSERT_TRUE(std::filesystem::exists(historyFile()));
    // Clicks the real button, so its connection to the clearing is tested too; the next test calls
    // the handler directly.
    QTest::mouseClick(history->clearButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(navigator.topScreen(), reading);
    EXPECT_TRUE(context.history().isEmpty());
    EXPECT_FALSE(std::filesystem::exists(historyFile()));
    EXPECT_EQ(shownBook(), "GEN");
}

TEST_F(HistoryViewControllerTest, clearingAnEmptyHistoryWritesNothingAndReturns) {
    openAt("GEN", 1);
    // Opening the reading screen has already added Genesis 1, so the list is emptied here, before
    // the history screen is made.
    context.history().clearHistory();
    auto* history = push<HistoryViewController>(Constants::historyViewControllerId);
    ASSERT_NE(history, nullptr);
    history->clearHistoryPressed();
    settle();
    EXPECT_EQ(navigator.topScreen(), reading);
    // No test step saved the history, so a file found here would have been written by clearing or
    // by leaving the screen.
    EXPECT_FALSE(std::filesystem::exists(historyFile()));
}

} // namespace
} // namespace vellumry::annotations
