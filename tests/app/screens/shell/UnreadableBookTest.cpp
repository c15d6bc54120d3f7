// The program's window over an edition whose Jude cannot be read (its file
// missing, empty, a folder, garbage, or an empty gzip), on the real web
// engine: every way to Jude (the chapter buttons, the keys, a swipe, the
// book picker, a cross reference, the contents screen, the history, the
// bookmarks, a search result) tells the reader which book cannot be opened
// and why, and leaves the page where it was: the same book and chapter,
// with its text, under the same title.
#include "FakePlatform.h"
#include "QtTestLoop.h"
#include "ReadingWindowRun.h"
#include "SpoiltFiles.h"
#include "WindowRig.h"
#include "app/model/Constants.h"
#include "app/platform/WebView.h"
#include "app/screens/alerts/AlertAction.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/annotations/AnnotationListViewController.h"
#include "app/screens/annotations/HistoryViewController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/PopoverOverlay.h"
#include "app/screens/navigation/BookCollectionViewController.h"
#include "app/screens/navigation/PickerCells.h"
#include "app/screens/reading/AnnotationViewController.h"
#include "app/screens/reading/PagePanes.h"
#include "app/screens/reading/ReadingBars.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/search/SearchResultsViewController.h"
#include "app/screens/search/SearchSelectViewController.h"
#include "app/services/Scripture.h"
#include "common/config/ALCFeatures.h"
#include "reading/WebViewClicks.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "support/TestData.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vellumry::shell::testing {
namespace {

namespace fs = std::filesystem;
using model::Constants;
using reading::ScripturePageViewController;
using reading::ScriptureViewController;
using screens::alerts::AlertController;
using test::runScript;
using test::runUntil;

// The books of the edition, in order.
constexpr int kThirdJohn = 0;
constexpr int kRevelation = 2;

// A reader's history with Jude in it, and a bookmark on Jude 1:3: kept from
// the days Jude could be read.
void writeReaderData(const test::TemporaryFolder& data) {
    data.write("History/history.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<history>\n"
                                      "  <history-item date=\"2024-05-01 08:00:00\" ref=\"C01|JUD.1.3\"/>\n"
                                      "  <history-item date=\"2024-05-02 08:00:00\" ref=\"C01|3JN.1\"/>\n"
                                      "</history>\n");
    data.write("Annotations/a-C01-JUD-001.xml",
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<annotations bc=\"C01\" book=\"JUD\" chapter=\"1\">\r\n"
               "  <annotation type=\"bookmark\" section=\"3\" date=\"2024-05-01 08:00:00\">\r\n"
               "    <text>Beloved, although I made every effort</text>\r\n  </annotation>\r\n</annotations>\r\n");
}

class UnreadableBookTest : public ::testing::TestWithParam<Damage>, public ReadingWindowRun {
public:
    // The window opened where the reader left it, with Jude spoilt first
    // unless it is to be spoilt later.
    void start(int bookNumber, int chapterNumber, bool spoilNow = true) {
        fs::copy(test::dataPath("editions/epistles-end"), assets);
        if (spoilNow) {
            spoilJude();
        }
        writeReaderData(data);
        open([&](platform::MemorySettingsStore& settings) {
            settings.setInteger(Constants::bookNumberKey, bookNumber);
            settings.setInteger(Constants::chapterNumberKey, chapterNumber);
        });
    }
    void spoilJude() const { GetParam().spoil(assets / "JUD.usfm"); }

    // The reader is told which book cannot be opened, and why; OK closes it.
    void expectToldAboutJude() { expectTold({"Jude", "JUD.usfm"}); }
    // The page is the one the reader left, still showing its text.
    void expectPageStays(const std::string& words) {
        ASSERT_TRUE(runUntil([this] { return pageLoaded(); }));
        EXPECT_EQ(reading->currentPage(), shownPage) << "another page was put in place";
        EXPECT_EQ(reading->barsDriver().bookButton()->text(), shownTitle);
        EXPECT_EQ(reading->place().bookNumber(), shownPage->bookNumber().value_or(-1));
        EXPECT_EQ(reading->place().chapterNumber(), shownPage->chapterNumber().value_or(-1));
        const std::string text = runScript(*shownPage->webView(), "document.body.innerText").value;
        EXPECT_NE(text.find(words), std::string::npos) << "the page shows: " << text.substr(0, 200);
    }
};

using Road = ReadingRoad<UnreadableBookTest>;

// From 3 John, the last chapter before Jude.
TEST_P(UnreadableBookTest, everyWayOnFromTheBookBeforeTellsWhyAndLeavesThePage) {
    start(kThirdJohn, 1);
    const Road roads[] = {
        {"the next chapter button", [](UnreadableBookTest& run) { run.barButton(QStringLiteral("Next chapter"))->click(); }},
        {"Page Down", [](UnreadableBookTest& run) { run.press(Qt::Key_PageDown); }},
        {"the right arrow key", [](UnreadableBookTest& run) { run.press(Qt::Key_Right); }},
        {"a sideways swipe", [](UnreadableBookTest& run) { run.swipe(true); }},
        {"a cross reference, from its popup",
         [](UnreadableBookTest& run) {
             ASSERT_TRUE(test::clickElement(*run.shownPage->panes().webViewWidget(), *run.shownPage->webView(),
                                            "a[href$=\"X-0\"]"));
             auto* popup = run.waitFor<reading::AnnotationViewController>();
             ASSERT_NE(popup, nullptr);
             ASSERT_NE(popup->annotationWebView(), nullptr);
             run.clickTextIn(*popup, popup->annotationWebView()->view(), "Jud");
         }},
        {"the reading history",
         [](UnreadableBookTest& run) {
             run.pickFromList<annotations::HistoryViewController>(Constants::historySegue, "Jude 1:3");
         }},
        {"the bookmarks",
         [](UnreadableBookTest& run) {
             run.pickFromList<annotations::AnnotationListViewController>(Constants::bookmarkListSegue, "Jude 1:3");
         }},
        {"the book picker",
         [](UnreadableBookTest& run) {
             run.reading->pickers().selectBookPressed();
             auto* books = run.waitFor<navigation::BookCollectionViewController>();
             ASSERT_NE(books, nullptr);
             books->cells().at(1)->button().click();
             run.expectToldAboutJude();
             EXPECT_EQ(run.navigator().topScreen(), books) << "the picker stays for another choice";
             QTest::keyClick(run.navigator().popoverHolding(*books), Qt::Key_Escape);
         },
         true},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        road.take(*this);
        if (!road.toldOnItsOwnScreen) {
            expectToldAboutJude();
        }
        expectPageStays("Gaius");
    }

    // The contents screen stays where it was too.
    reading->place().showContents();
    ASSERT_TRUE(runUntil([this] { return reading->state().displayingContents && pageLoaded(); }));
    ScripturePageViewController* contents = reading->currentPage();
    clickTextIn(*contents, *contents->webView(), "Contend for the faith");
    expectToldAboutJude();
    EXPECT_TRUE(reading->state().displayingContents);
    EXPECT_EQ(reading->currentPage(), contents);
    EXPECT_NE(runScript(*contents->webView(), "document.body.innerText").value.find("Walking in the truth"),
              std::string::npos);
}

// From Revelation 1, the first chapter after Jude.
TEST_P(UnreadableBookTest, everyWayBackFromTheBookAfterTellsWhyAndLeavesThePage) {
    start(kRevelation, 1);
    const Road roads[] = {
        {"the previous chapter button",
         [](UnreadableBookTest& run) { run.barButton(QStringLiteral("Previous chapter"))->click(); }},
        {"Page Up", [](UnreadableBookTest& run) { run.press(Qt::Key_PageUp); }},
        {"the left arrow key", [](UnreadableBookTest& run) { run.press(Qt::Key_Left); }},
        {"a sideways swipe", [](UnreadableBookTest& run) { run.swipe(false); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        road.take(*this);
        expectToldAboutJude();
        expectPageStays("Patmos");
    }
}

// A search found Jude before its file was spoilt; its result, chosen now,
// cannot open it.
TEST_P(UnreadableBookTest, aSearchResultInABookSpoiltSinceTellsWhyAndLeavesThePage) {
    // Revelation 2 is the last chapter: nothing near it reads Jude.
    start(kRevelation, 2, false);
    reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::searchRequest));
    auto* entry = waitFor<search::SearchSelectViewController>();
    ASSERT_NE(entry, nullptr);
    QTest::keyClicks(entry->searchTextField(), QStringLiteral("contend"));
    entry->searchButton()->click();
    auto* results = waitFor<search::SearchResultsViewController>();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(runUntil([results] { return results->searchComplete(); }));
    std::optional<search::IndexPath> inJude;
    for (int64_t section = 0; section < results->numberOfSections(); ++section) {
        if (results->numberOfRowsInSection(section) > 0 && results->titleForHeaderInSection(section) == "Jude") {
            inJude = search::IndexPath{section, 0};
        }
    }
    ASSERT_TRUE(inJude) << "the search found nothing in Jude";
    spoilJude();

    const search::IndexPath first = *inJude;
    QTreeView& list = *results->searchTableView();
    const QModelIndex row = list.model()->index(results->listRowOf(first), 0);
    ASSERT_TRUE(row.isValid());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(row).center());
    expectToldAboutJude();
    expectPageStays("Smyrna");
}

std::string shapeName(const ::testing::TestParamInfo<Damage>& shape) {
    return shape.param.name;
}

INSTANTIATE_TEST_SUITE_P(Shapes, UnreadableBookTest, ::testing::ValuesIn(kDamages), shapeName);

// The chapter audio of 3 John ends where the book does: it stops there, on
// the same page, and goes on nowhere (the book after it cannot be read).
class UnreadableBookAudioTest : public ::testing::TestWithParam<Damage> {};

TEST_P(UnreadableBookAudioTest, theAudioOfTheChapterBeforeStopsAtItsEnd) {
    test::TemporaryFolder home;
    const fs::path assets = home.path() / "assets";
    fs::copy(test::dataPath("editions/epistles-end"), assets);
    GetParam().spoil(assets / "JUD.usfm");
    WindowRig rig(assets);
    rig.settings.setInteger(Constants::bookNumberKey, kThirdJohn);
    rig.settings.setInteger(Constants::chapterNumberKey, 1);
    rig.show();
    ASSERT_TRUE(rig.finish());
    auto* reading = qobject_cast<ScriptureViewController*>(rig.window.currentScreen());
    ASSERT_NE(reading, nullptr);
    ScripturePageViewController* page = reading->currentPage();
    ASSERT_TRUE(runUntil([page] { return page->webViewLoaded(); }));
    ASSERT_TRUE(reading->state().currentChapterHasAudio);

    reading->listening().turnAudioOn();
    reading->bars().btnPlay()->click();
    ASSERT_TRUE(runUntil([&] { return rig.rest.audioPlayer.isPlaying() && reading->listening().isPlaying(); }));
    // The recording lasts a second on the fake engine. The engine stops
    // first; the reading screen's player hears of it on a later turn of the
    // loop, and then offers play again.
    ASSERT_TRUE(runUntil([&] {
        return !rig.rest.audioPlayer.isPlaying() && !reading->listening().isPlaying() &&
               reading->bars().btnPlay()->isVisible();
    })) << "the audio still plays";
    EXPECT_EQ(reading->currentPage(), page);
    EXPECT_EQ(reading->place().bookNumber(), kThirdJohn);
    EXPECT_EQ(reading->place().chapterNumber(), 1);
    for (AlertController* alert : rig.window.findChildren<AlertController*>()) {
        EXPECT_FALSE(alert->isVisible()) << alert->message().value_or(QString()).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, UnreadableBookAudioTest, ::testing::ValuesIn(kDamages), shapeName);

} // namespace
} // namespace vellumry::shell::testing
