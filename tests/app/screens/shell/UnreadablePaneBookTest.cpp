// The sample edition's window in two panes, the World English Bible beside
// the Berean Standard Bible, whose Romans cannot be read (its file missing,
// empty, a folder, garbage, or an empty gzip), on the real web engine: every
// way to Romans (the book picker, Page Down, the chapter button, a swipe,
// the history) tells the reader that the second pane's Romans cannot be
// opened and why, and leaves both panes as they were; the switch to two
// panes while Romans is shown gives a second pane that says why it shows no
// chapter, never a blank one.
#include "ReadingWindowRun.h"
#include "SpoiltFiles.h"
#include "app/model/Constants.h"
#include "app/screens/annotations/HistoryViewController.h"
#include "app/screens/layouts/LayoutConfigViewController.h"
#include "app/screens/layouts/LayoutTabBarViewController.h"
#include "app/screens/reading/ReadingPlace.h"

#include <QPushButton>

#include <functional>
#include <string>

namespace vellumry::shell::testing {
namespace {

namespace fs = std::filesystem;
using model::Constants;
using test::runUntil;

class UnreadablePaneBookTest : public ::testing::TestWithParam<Damage>, public ReadingWindowRun {
public:
    // The window where the reader left it, with the second pane's Romans
    // spoilt, in two panes or in one.
    void start(const std::string& bookId, int chapter, bool twoPanes) {
        fs::copy(VELLUMRY_SAMPLE_ASSETS, assets);
        GetParam().spoil(assets / "BSB-ROM.usfm");
        data.write("History/history.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<history>\n"
                                          "  <history-item date=\"2024-05-01 08:00:00\" ref=\"C01|ROM.1.1\"/>\n"
                                          "</history>\n");
        const int bookNumber = bookNumberIn(assets, bookId);
        open([&](platform::MemorySettingsStore& settings) {
            settings.setInteger(Constants::bookNumberKey, bookNumber);
            settings.setInteger(Constants::chapterNumberKey, chapter);
            settings.setText(Constants::lastLayoutKey,
                             std::string(twoPanes ? Constants::layoutTwo : Constants::layoutSingle));
            settings.setText("splitID1", "C01");
            settings.setText("splitID2", "C02");
        });
    }
    platform::WebView* pane2() { return reading->currentPage()->panes().pane2WebView(); }
    bool bothPanesShown() {
        return pageLoaded() && pane2() != nullptr && reading->currentPage()->loading().paneShowing(false);
    }
    // Each pane of the page shows text holding those words.
    void expectPanesShow(const std::string& words1, const std::string& words2) {
        ASSERT_TRUE(runUntil([this] { return bothPanesShown(); }));
        ASSERT_TRUE(runUntil([&] { return textOf(*pane2()).find(words2) != std::string::npos; }))
            << "pane 2 shows: " << textOf(*pane2()).substr(0, 200);
        EXPECT_NE(textOf(*reading->currentPage()->webView()).find(words1), std::string::npos)
            << "pane 1 shows: " << textOf(*reading->currentPage()->webView()).substr(0, 200);
    }
};

using Road = ReadingRoad<UnreadablePaneBookTest>;

// From John 21, the last chapter before Romans.
TEST_P(UnreadablePaneBookTest, everyWayToABookTheSecondPaneCannotReadTellsWhyAndLeavesBothPanes) {
    start("JHN", 21, true);
    ASSERT_TRUE(runUntil([this] { return bothPanesShown(); }));
    const Road roads[] = {
        {"Page Down", [](UnreadablePaneBookTest& run) { run.press(Qt::Key_PageDown); }},
        {"the next chapter button",
         [](UnreadablePaneBookTest& run) { run.barButton(QStringLiteral("Next chapter"))->click(); }},
        {"a sideways swipe", [](UnreadablePaneBookTest& run) { run.swipe(true); }},
        {"the reading history",
         [](UnreadablePaneBookTest& run) {
             run.pickFromList<annotations::HistoryViewController>(Constants::historySegue, "Romans 1:1");
         }},
        {"the book picker",
         [](UnreadablePaneBookTest& run) {
             run.pickBookThatDoesNotOpen(QStringLiteral("Rom"), {"Romans", "Berean Standard Bible", "BSB-ROM.usfm"});
         },
         true},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        road.take(*this);
        if (!road.toldOnItsOwnScreen) {
            expectTold({"Romans", "Berean Standard Bible", "BSB-ROM.usfm"});
        }
        ASSERT_TRUE(runUntil([this] { return pageLoaded(); }));
        EXPECT_EQ(reading->currentPage(), shownPage) << "another page was put in place";
        EXPECT_EQ(reading->barsDriver().bookButton()->text(), shownTitle);
        EXPECT_EQ(reading->place().chapterNumber(), 21);
        expectPanesShow("Tiberias", "Tiberias");
    }
}

// Romans read in one pane, then two panes chosen on the layout screen: the
// first pane keeps Romans, the second says why it shows none, on every page.
TEST_P(UnreadablePaneBookTest, theSwitchToTwoPanesGivesASecondPaneThatSaysWhy) {
    start("ROM", 1, false);
    ASSERT_EQ(pane2(), nullptr);
    reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::layoutSegue));
    auto* layout = waitFor<layouts::LayoutConfigViewController>();
    ASSERT_NE(layout, nullptr);
    layout->tabVC()->setSelectedIndex(1);
    QTest::mouseClick(layout->okButton(), Qt::LeftButton);
    ASSERT_TRUE(runUntil([this] { return reading->currentPage() != shownPage && bothPanesShown(); }));
    expectPanesShow("Paul", "BSB-ROM.usfm");
    EXPECT_NE(textOf(*pane2()).find("Romans"), std::string::npos);

    ReadingPage* first = reading->currentPage();
    press(Qt::Key_PageDown);
    ASSERT_TRUE(runUntil([&] { return reading->currentPage() != first && bothPanesShown(); }));
    EXPECT_EQ(reading->place().chapterNumber(), 2);
    expectPanesShow("judge", "BSB-ROM.usfm");
}

std::string shapeName(const ::testing::TestParamInfo<Damage>& shape) {
    return shape.param.name;
}

INSTANTIATE_TEST_SUITE_P(Shapes, UnreadablePaneBookTest, ::testing::ValuesIn(kDamages), shapeName);

} // namespace
} // namespace vellumry::shell::testing
