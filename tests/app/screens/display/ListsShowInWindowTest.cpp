// The reader's lists, opened from the slide menu of the program's window one
// after another, again and again: each page shows, never its ground alone,
// on the real engine and however busy the machine.
#include "ListPageShown.h"
#include "QtTestLoop.h"
#include "WindowRig.h"
#include "app/model/Constants.h"
#include "app/platform/WebView.h"
#include "app/screens/annotations/AnnotationListViewController.h"
#include "app/screens/annotations/HistoryViewController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/reading/SlideMenuDriver.h"
#include "app/services/AppContext.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace vellumry::screens::testing {
namespace {

using model::Constants;
using shell::testing::WindowRig;

// With the four lists of kLists this makes 80 openings in one and the same window.
constexpr int kRounds = 20;

// One of each kind on John 3, where the window opens.
constexpr const char* kJohnThree = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                   "<annotations bc=\"C01\" book=\"JHN\" chapter=\"3\">\n"
                                   "  <annotation type=\"bookmark\" section=\"1\" date=\"2024-01-01 08:00:00\">"
                                   "<title>Nicodemus</title></annotation>\n"
                                   "  <annotation type=\"highlight\" section=\"16\" color=\"2\" date=\"2024-01-02 "
                                   "10:00:00\"><text>For God</text></annotation>\n"
                                   "  <annotation type=\"note\" section=\"18\" date=\"2024-01-03 09:00:00\">"
                                   "<text>Believes</text></annotation>\n"
                                   "</annotations>\n";

struct ListEntry {
    std::string_view menuEntry;
    // The class of the list page's body.
    const char* bodyClass;
};

// Three entries share a body class, so the class alone does not tell those lists apart. The test
// therefore waits for the reading screen between two entries, so that one list is not taken for
// the next.
const ListEntry kLists[] = {
    {Constants::bookmarkListSegue, "annotations"},
    {Constants::highlightListSegue, "annotations"},
    {Constants::noteListSegue, "annotations"},
    {Constants::historySegue, "history"},
};

class ListsShowInWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Written before the rig is built on the folder. The file's name and its attributes both
        // say C01, JHN and chapter 3.
        data.write("Annotations/a-C01-JHN-003.xml", kJohnThree);
        rig = std::make_unique<WindowRig>(VELLUMRY_SAMPLE_ASSETS, WindowRig::SettingsMaker{}, data.path());
        // Book and chapter are set before the window is shown, so that it opens on the chapter the
        // annotations belong to.
        rig->settings.setInteger(Constants::bookNumberKey, 3);
        rig->settings.setInteger(Constants::chapterNumberKey, 3);
        rig->context.setContentsMenuEnabled(false);
        rig->show();
        ASSERT_TRUE(rig->finish());
        reading = qobject_cast<reading::ScriptureViewController*>(rig->window.currentScreen());
        ASSERT_NE(reading, nullptr);
        ASSERT_TRUE(test::runUntil(
            [this] { return reading->currentPage() != nullptr && reading->currentPage()->webViewLoaded(); }));
    }

    // The page of the list on top, once it is there.
    platform::WebView* shownList() {
        Screen* top = rig->window.navigator().topScreen();
        // No screen, the reading screen, or a list not yet visible all count as not there yet, and
        // the caller's wait asks again.
        if (top == nullptr || top == reading || !top->isVisible()) {
            return nullptr;
        }
        if (auto* list = dynamic_cast<annotations::AnnotationListViewController*>(top)) {
            return &list->webView();
        }
        if (auto* history = dynamic_cast<annotations::HistoryViewController*>(top)) {
            return &history->webView();
        }
        // Any other screen also gives null, so opening the wrong one ends as a wait that runs out,
        // not as a page of the wrong kind.
        return nullptr;
    }

    test::TemporaryFolder data;
    std::unique_ptr<WindowRig> rig;
    reading::ScriptureViewController* reading = nullptr;
};

TEST_F(ListsShowInWindowTest, everyListShowsEachTimeItIsOpenedFromTheMenu) {
    for (int round = 1; round <= kRounds; ++round) {
        for (const ListEntry& entry : kLists) {
            const std::string where = std::string(entry.menuEntry) + " in round " + std::to_string(round);
            // Goes through the menu's driver, as a choice in the menu would, instead of making and
            // pushing the screen directly.
            reading->slideMenuDriver().slideMenuItemSelected(std::string(entry.menuEntry));
            platform::WebView* page = nullptr;
            // The assignment inside the condition keeps the page the successful try found. This
            // has to be fatal, since the next check dereferences the pointer; that check is not,
            // so a page that stays hidden is reported and the remaining lists are still opened.
            ASSERT_TRUE(test::runUntil([&] { return (page = shownList()) != nullptr; })) << where << " never came up";
            // Its text in place, and not hidden: the page shows.
            EXPECT_TRUE(listPageShown(*page, entry.bodyClass)) << where << ": " << listPageState(*page);
            Screen* top = rig->window.navigator().topScreen();
            // The page belongs to the screen taken off here, so it is not touched from this point
            // on; the next turn looks up its own.
            rig->window.navigator().pop(*top);
            // Being on top is not enough: the reading screen must also be visible again before the
            // next entry is chosen. If it does not come back, the test stops, as later openings
            // would start from the wrong screen.
            ASSERT_TRUE(test::runUntil([this] {
                return rig->window.navigator().topScreen() == reading && reading->isVisible();
            })) << where;
        }
    }
}

} // namespace
} // namespace vellumry::screens::testing
