// The sample edition with a third collection, in the window on the real web
// engine, in the layouts that show collections beside the first: verse by
// verse with the World English Bible, the Berean Standard Bible and the
// third collection, and two panes. A collection beside the first whose book
// cannot be read stops every way to that book, told by the book's name and
// its collection's, and leaves every row of the page shown; the switch to
// verse by verse at that book tells why and says so where the rows would
// be. A collection that lacks a book or a chapter says so in its rows or its
// pane, never leaves them out without a word.
#include "ReadingWindowRun.h"
#include "SpoiltFiles.h"
#include "app/model/Constants.h"
#include "app/screens/annotations/HistoryViewController.h"
#include "app/screens/layouts/LayoutConfigViewController.h"
#include "app/screens/layouts/LayoutTabBarViewController.h"
#include "app/screens/reading/PageLoading.h"
#include "app/screens/reading/ReadingPlace.h"

#include <QPushButton>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace vellumry::shell::testing {
namespace {

namespace fs = std::filesystem;
using model::Constants;
using test::runScript;
using test::runUntil;

constexpr const char* kThirdName = "Third Sample Collection";

// The sample's edition with a third collection of John, Romans and
// Revelation (the Berean text under files of its own), which lacks Genesis,
// the Psalms and the glossary.
void copyEditionWithThirdCollection(const fs::path& assets) {
    fs::copy(VELLUMRY_SAMPLE_ASSETS, assets);
    std::string books;
    for (const auto& [id, name, chapters] :
         {std::tuple{"JHN", "John", 21}, std::tuple{"ROM", "Romans", 16}, std::tuple{"REV", "Revelation", 22}}) {
        fs::copy_file(assets / ("BSB-" + std::string(id) + ".usfm"), assets / ("TSC-" + std::string(id) + ".usfm"));
        books += "    <book id=\"" + std::string(id) + "\">\n      <name>" + name + "</name>\n      <abbrev>" +
                 std::string(name).substr(0, 3) +
                 "</abbrev>\n      <group>New Testament</group>\n      <filename>TSC-" + id +
                 ".usfm</filename>\n      <count chapters=\"" + std::to_string(chapters) + "\"/>\n    </book>\n";
    }
    const std::string collection = "  <books id=\"C03\">\n    <book-collection-name>" + std::string(kThirdName) +
                                   "</book-collection-name>\n    <book-collection-abbrev>TSC</book-collection-abbrev>\n"
                                   "    <styles-info>\n      <text-direction value=\"LTR\"/>\n    </styles-info>\n" +
                                   books + "  </books>\n";
    std::stringstream config;
    config << std::ifstream(assets / "Config.xml").rdbuf();
    std::string text = config.str();
    const std::size_t at = text.find("  <translation-mappings");
    ASSERT_NE(at, std::string::npos);
    text.insert(at, collection);
    std::ofstream(assets / "Config.xml", std::ios::trunc) << text;
}

// Which collection's Romans cannot be read: its file, and the names the
// reader is told.
struct Spoilt {
    const char* name;
    const char* file;
    const char* collection;
    // Its rows on a verse by verse page.
    const char* rows;
};

const Spoilt kSpoilt[] = {
    {"Second", "BSB-ROM.usfm", "Berean Standard Bible", "verse-by-verse-1"},
    {"Third", "TSC-ROM.usfm", kThirdName, "verse-by-verse-2"},
};

class CollectionsBesideTest : public ReadingWindowRun {
public:
    // The window where the reader left it, in that layout, with the three
    // collections chosen for verse by verse and the first two for two panes.
    void start(const std::string& layout, const std::string& bookId, int chapter,
               const std::function<void()>& spoil = {}) {
        copyEditionWithThirdCollection(assets);
        if (spoil) {
            spoil();
        }
        data.write("History/history.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<history>\n"
                                          "  <history-item date=\"2024-05-01 08:00:00\" ref=\"C01|ROM.1.1\"/>\n"
                                          "</history>\n");
        const int bookNumber = bookNumberIn(assets, bookId);
        open([&](platform::MemorySettingsStore& settings) {
            settings.setInteger(Constants::bookNumberKey, bookNumber);
            settings.setInteger(Constants::chapterNumberKey, chapter);
            settings.setText(Constants::lastLayoutKey, layout);
            settings.setText("splitID1", "C01");
            settings.setText("splitID2", secondPane);
            settings.setText("vvID1", "C01");
            settings.setText("vvID2", "C02");
            settings.setText("vvID3", "C03");
        });
    }
    platform::WebView& page() { return *reading->currentPage()->webView(); }
    // The collection of the two-pane layout's second pane.
    std::string secondPane = "C02";
    // The text of the page's rows of that class.
    std::string rowsText(const std::string& rows) {
        return runScript(page(), "Array.prototype.map.call(document.getElementsByClassName('" + rows +
                                     "'), function (row) { return row.innerText; }).join(' ')")
            .value;
    }
    // The page in place shows the first collection's text and the rows of
    // both others.
    void expectEveryRow(const std::string& words) {
        ASSERT_TRUE(runUntil([this] { return pageLoaded(); }));
        EXPECT_NE(textOf(page()).find(words), std::string::npos) << textOf(page()).substr(0, 200);
        for (const char* rows : {"verse-by-verse-1", "verse-by-verse-2"}) {
            EXPECT_GT(rowsText(rows).size(), 1000U) << rows << " holds: " << rowsText(rows).substr(0, 200);
        }
    }
};

class UnreadableRowsTest : public CollectionsBesideTest, public ::testing::TestWithParam<Spoilt> {
public:
    void startSpoilt(const std::string& layout, const std::string& bookId, int chapter) {
        start(layout, bookId, chapter, [this] { kDamages[0].spoil(assets / GetParam().file); });
    }
    void expectToldAboutRomans() { expectTold({"Romans", GetParam().collection, GetParam().file}); }
};

using Road = ReadingRoad<UnreadableRowsTest>;

// From John 21, the last chapter before Romans.
TEST_P(UnreadableRowsTest, everyWayToABookAnotherCollectionCannotReadTellsWhyAndKeepsEveryRow) {
    startSpoilt(std::string(Constants::layoutVerseByVerse), "JHN", 21);
    expectEveryRow("Tiberias");
    const Road roads[] = {
        {"Page Down", [](UnreadableRowsTest& run) { run.press(Qt::Key_PageDown); }},
        {"the next chapter button",
         [](UnreadableRowsTest& run) { run.barButton(QStringLiteral("Next chapter"))->click(); }},
        {"the reading history",
         [](UnreadableRowsTest& run) {
             run.pickFromList<annotations::HistoryViewController>(Constants::historySegue, "Romans 1:1");
         }},
        {"the book picker",
         [](UnreadableRowsTest& run) {
             run.pickBookThatDoesNotOpen(QStringLiteral("Rom"),
                                         {"Romans", run.GetParam().collection, run.GetParam().file});
         },
         true},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        road.take(*this);
        if (!road.toldOnItsOwnScreen) {
            expectToldAboutRomans();
        }
        ASSERT_TRUE(runUntil([this] { return pageLoaded(); }));
        EXPECT_EQ(reading->currentPage(), shownPage) << "another page was put in place";
        EXPECT_EQ(reading->barsDriver().bookButton()->text(), shownTitle);
        EXPECT_EQ(reading->place().chapterNumber(), 21);
        expectEveryRow("Tiberias");
    }

    // A link of the contents screen to Romans 8 leaves it where it was.
    reading->place().showContents();
    ASSERT_TRUE(runUntil([this] { return reading->state().displayingContents && pageLoaded(); }));
    ReadingPage* contents = reading->currentPage();
    clickTextIn(*contents, *contents->webView(), "Nothing can separate us");
    expectToldAboutRomans();
    EXPECT_TRUE(reading->state().displayingContents);
    EXPECT_EQ(reading->currentPage(), contents);
}

// Romans read in one pane, then verse by verse chosen on the layout screen:
// the reader is told why a collection's rows are missing, and the pages of
// Romans say it where those rows would be; the other rows are all there.
TEST_P(UnreadableRowsTest, theSwitchToVerseByVerseTellsWhyAndTheRowsSayItToo) {
    startSpoilt(std::string(Constants::layoutSingle), "ROM", 1);
    reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::layoutSegue));
    auto* layout = waitFor<layouts::LayoutConfigViewController>();
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->tabVC()->viewControllers().size(), 3U) << "single, two panes, verse by verse";
    layout->tabVC()->setSelectedIndex(2);
    QTest::mouseClick(layout->okButton(), Qt::LeftButton);
    expectToldAboutRomans();
    ASSERT_TRUE(runUntil([this] { return reading->currentPage() != shownPage && pageLoaded(); }));

    const std::string other =
        GetParam().rows == std::string("verse-by-verse-1") ? "verse-by-verse-2" : "verse-by-verse-1";
    for (const int chapter : {1, 2}) {
        SCOPED_TRACE(chapter);
        if (chapter == 2) {
            ReadingPage* first = reading->currentPage();
            press(Qt::Key_PageDown);
            ASSERT_TRUE(runUntil([&] { return reading->currentPage() != first && pageLoaded(); }));
        }
        EXPECT_EQ(reading->place().chapterNumber(), chapter);
        const std::string said = rowsText(GetParam().rows);
        for (const char* words : {"Romans", GetParam().collection, GetParam().file}) {
            EXPECT_NE(said.find(words), std::string::npos) << words << " not in: " << said;
        }
        EXPECT_GT(rowsText(other).size(), 1000U) << other << " holds: " << rowsText(other).substr(0, 200);
    }
}

std::string spoiltName(const ::testing::TestParamInfo<Spoilt>& spoilt) {
    return spoilt.param.name;
}

INSTANTIATE_TEST_SUITE_P(Collections, UnreadableRowsTest, ::testing::ValuesIn(kSpoilt), spoiltName);

class MissingBesideTest : public CollectionsBesideTest, public ::testing::Test {};

// Genesis, which the third collection lacks, verse by verse: its rows say
// so at the top of the page, the second collection's rows are all there,
// and nothing stops the reader.
TEST_F(MissingBesideTest, aCollectionWithoutTheBookSaysSoInItsRows) {
    start(std::string(Constants::layoutVerseByVerse), "GEN", 1);
    const std::string said = rowsText("verse-by-verse-2");
    EXPECT_NE(said.find(std::string("Genesis is not in ") + kThirdName), std::string::npos) << said;
    EXPECT_GT(rowsText("verse-by-verse-1").size(), 1000U);
    for (screens::alerts::AlertController* alert : rig->window.findChildren<screens::alerts::AlertController*>()) {
        EXPECT_FALSE(alert->isVisible()) << "nothing to tell: the collection never had Genesis";
    }
}

class SecondPaneWithoutTheBookTest : public CollectionsBesideTest, public ::testing::Test {
public:
    // Genesis in two panes, the second pane's collection that one: the
    // first pane shows Genesis, the second says why it shows nothing, never
    // a blank ground.
    void expectSecondPaneSays(const std::string& collection, const std::string& words) {
        secondPane = collection;
        start(std::string(Constants::layoutTwo), "GEN", 1);
        ReadingPage* shown = reading->currentPage();
        ASSERT_TRUE(runUntil([shown] { return shown->loading().paneShowing(false); }));
        platform::WebView& pane2 = *shown->panes().pane2WebView();
        ASSERT_TRUE(runUntil([&pane2] { return !textOf(pane2).empty(); }));
        EXPECT_NE(textOf(pane2).find(words), std::string::npos) << textOf(pane2);
        EXPECT_NE(textOf(page()).find("In the beginning"), std::string::npos);
    }
};

TEST_F(SecondPaneWithoutTheBookTest, aCollectionWithoutTheBookSaysSo) {
    expectSecondPaneSays("C03", std::string("Genesis is not in ") + kThirdName);
}

TEST_F(SecondPaneWithoutTheBookTest, aLayoutWithoutASecondCollectionSaysSo) {
    expectSecondPaneSays("", "No collection is chosen for this pane.");
}

} // namespace
} // namespace vellumry::shell::testing
