// A song book's index over the reading screen: its songs by number and by
// title, and the song the reader picks in it. The edition is a small one
// whose one book is a song book of four songs.
#include "FakePlatform.h"
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/fakes/FakeAnimator.h"
#include "app/platform/fakes/FakeWebViewFactory.h"
#include "app/screens/navigation/SongBookIndexDelegate.h"
#include "app/screens/navigation/SongListTableViewCell.h"
#include "app/screens/navigation/SongListViewController.h"
#include "app/screens/reading/PageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/AppContext.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"
#include "app/services/ThemeColors.h"
#include "support/TestData.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vellumry::reading {
namespace {

using navigation::SongListTableViewCell;
using navigation::SongListViewController;

using Rows = std::vector<std::pair<int, std::string>>;

// Both lists hold the same four songs, each number beside its title. By title the number parts
// from the row: row 0 is song 2 and row 3 is song 1, so the tests below can tell a song's number
// from its position.
const Rows kByNumber{{1, "Rock of Ages"}, {2, "Amazing Grace"}, {3, "Holy, Holy, Holy"}, {4, "Be Thou My Vision"}};
const Rows kByTitle{{2, "Amazing Grace"}, {4, "Be Thou My Vision"}, {3, "Holy, Holy, Holy"}, {1, "Rock of Ages"}};

class RecordingSongDelegate final : public navigation::SongBookIndexDelegate {
public:
    void songSelected(int number) override { numbers.push_back(number); }
    std::vector<int> numbers;
};

class SongListTest : public ::testing::Test {
protected:
    // The members, the screen among them, are built before this body runs, so the screen exists
    // before the library is loaded; its view comes later, in open(). The geometry checks start
    // from this size.
    SongListTest() {
        EXPECT_TRUE(context.scripture().loadLibrary().isOk());
        screen.resize(800, 600);
    }

    // Work done in one round can queue more for the next, hence several rounds; five is a fixed
    // number, not a wait for quiet. Deferred deletions are sent by hand because processEvents()
    // does not deliver them outside a running event loop, and a search for leftover widgets would
    // still find them.
    void settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            fakes.loop.runPending();
        }
    }

    // The queued work runs after the screen is shown, so the rows are laid out before a test
    // clicks them. Tests that make a list of their own do not call this.
    void open() {
        screen.loadViewIfNeeded();
        screen.show();
        settle();
    }

    // Reads the labels of the cells from the top, so a comparison covers both what the rows say
    // and their order. A number label without a number would come out as 0, which no expected row
    // has.
    static Rows rows(const SongListViewController& list) {
        Rows shown;
        for (int row = 0; row < list.songListTable()->count(); ++row) {
            const SongListTableViewCell* cell = list.cell(row);
            EXPECT_NE(cell, nullptr);
            shown.emplace_back(cell->songNumber().text().toInt(), cell->songTitle().text().toStdString());
        }
        return shown;
    }

    // visualItemRect() answers in the viewport's coordinates, so the click goes to the viewport
    // and not to the list widget. The row has to exist and be in view.
    void clickRow(SongListViewController& list, int row) {
        QListWidget& table = *list.songListTable();
        const QRect rect = table.visualItemRect(table.item(row));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, rect.center());
    }

    // The order of these members matters: the later ones are built from those above, and
    // destruction runs the other way, so the screen goes before the context, the animator and the
    // web views it was given.
    services::testing::FakePlatform fakes{test::dataPath("editions/songbook")};
    services::AppContext context{fakes.platform()};
    platform::FakeAnimator animator{fakes.loop};
    platform::FakeWebViewFactory webViews{fakes.loop};
    ScriptureViewController screen{context, {webViews, animator}};
};

TEST_F(SongListTest, aSongBookOpensOnItsSongsByNumberOverThePageArea) {
    open();
    ASSERT_TRUE(screen.songListOverlay().isShowing());
    SongListViewController* list = screen.songListOverlay().songList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(rows(*list), kByNumber);
    EXPECT_EQ(list->selectedSegment(), 0);
    EXPECT_EQ(list->songBookDelegate(), &screen.songListOverlay());
    EXPECT_EQ(list->segmentButton(0)->text(), QStringLiteral("BY NUMBER"));
    EXPECT_EQ(list->segmentButton(1)->text(), QStringLiteral("BY TITLE"));
    EXPECT_EQ(list->songListTable()->objectName(), QStringLiteral("songListTable"));

    // It stands in the page area's place, the pages hidden.
    EXPECT_TRUE(screen.pager()->isHidden());
    ASSERT_NE(screen.songListOverlay().songbookContainer(), nullptr);
    const QRect pageArea = screen.songListOverlay().songbookContainer()->geometry();
    EXPECT_EQ(pageArea.width(), 800);
    EXPECT_GT(pageArea.height(), 500);
    screen.resize(700, 500);
    settle();
    EXPECT_EQ(screen.songListOverlay().songbookContainer()->width(), 700) << "it follows the page area";
    // The window loses 100 pixels of height, 600 to 500, and the page area loses all of them: what
    // stands around it keeps its height.
    EXPECT_EQ(screen.songListOverlay().songbookContainer()->height(), pageArea.height() - 100);
    EXPECT_TRUE(screen.songListOverlay().songbookContainer()->isVisible());
}

TEST_F(SongListTest, theSelectorSwitchesBetweenTheBooksTwoOrders) {
    open();
    SongListViewController& list = *screen.songListOverlay().songList();
    // No settle() follows either click, so the rows must be in their new order when the click
    // returns.
    QTest::mouseClick(list.segmentButton(1), Qt::LeftButton);
    EXPECT_EQ(list.selectedSegment(), 1);
    EXPECT_EQ(rows(list), kByTitle);
    QTest::mouseClick(list.segmentButton(0), Qt::LeftButton);
    EXPECT_EQ(rows(list), kByNumber) << "the same items, in the book's number order again";
}

TEST_F(SongListTest, pickingASongShowsItAndTheListGoes) {
    open();
    // Good only until the pick: the list is gone after settle(), so the later checks go through
    // the overlay.
    SongListViewController& list = *screen.songListOverlay().songList();
    QTest::mouseClick(list.segmentButton(1), Qt::LeftButton);
    // The first row by title is song 2: its number goes, not its position.
    clickRow(list, 0);
    settle();
    EXPECT_EQ(screen.place().chapterNumber(), 2);
    EXPECT_FALSE(screen.songListOverlay().isShowing());
    EXPECT_EQ(screen.songListOverlay().songList(), nullptr);
    EXPECT_EQ(screen.songListOverlay().songbookContainer(), nullptr);
    EXPECT_FALSE(screen.pager()->isHidden());
    EXPECT_TRUE(screen.findChildren<SongListViewController*>().isEmpty()) << "no list is left behind";
    ASSERT_NE(screen.currentPage(), nullptr);
    EXPECT_EQ(screen.currentPage()->chapterNumber(), 2);

    // The home button brings the list back, in number order.
    screen.slideMenuDriver().homeButtonPressed();
    // Read with no settle() after the button, so the list must stand as soon as the call returns.
    // The last one was left by title; the new one starts by number.
    ASSERT_NE(screen.songListOverlay().songList(), nullptr);
    EXPECT_TRUE(screen.songListOverlay().isShowing());
    EXPECT_EQ(rows(*screen.songListOverlay().songList()), kByNumber);
}

TEST_F(SongListTest, aNewColourThemeRestylesTheListShown) {
    open();
    const auto background = [this] { return context.scripture().services()->colors().viewerBackgroundColor(); };
    const QColor before = background();
    screen.changeColorTheme("Dark");
    // Stops here if the two colours are the same, as the checks below would then pass on a list
    // that was never restyled.
    ASSERT_NE(background(), before) << "the edition's dark theme has its own background";
    SongListViewController& list = *screen.songListOverlay().songList();
    EXPECT_EQ(list.palette().color(QPalette::Window), background());
    ASSERT_NE(list.cell(0), nullptr);
    EXPECT_EQ(list.cell(0)->palette().color(QPalette::Window), background()) << "the rows are drawn anew";
}

TEST_F(SongListTest, aRowPassesItsSongNumberOnlyToADelegate) {
    // The book of the list is the current one, as the reading screen has it.
    model::BookCollection& collection = *context.scripture().currentBookCollection();
    collection.setCurrentBook(collection.flattenedBook(0));
    SongListViewController list(context);
    list.loadViewIfNeeded();
    // With no delegate set a pick goes nowhere, both for a row that exists and for row 7, past the
    // last of the four.
    list.didSelectRow(0);
    list.didSelectRow(7);

    RecordingSongDelegate delegate;
    list.setSongBookDelegate(&delegate);
    // By title, rows 0 and 3 hold songs 2 and 1 and row 7 holds none, hence {2, 1}. In number
    // order the same picks would have given 1 and 4.
    list.selectSegment(1);
    list.didSelectRow(0);
    list.didSelectRow(3);
    list.didSelectRow(7);
    EXPECT_EQ(delegate.numbers, (std::vector<int>{2, 1}));
}

TEST_F(SongListTest, rowsTakeTheSongStylesFontsAndSizes) {
    model::BookCollection& collection = *context.scripture().currentBookCollection();
    collection.setCurrentBook(collection.flattenedBook(0));
    SongListViewController list(context);
    list.loadViewIfNeeded();
    // The edition's song styles give no size: numbers 22 points, titles 20.
    EXPECT_EQ(list.cellNumberFontSize(), 22);
    EXPECT_EQ(list.cellTitleFontSize(), 20);
    EXPECT_EQ(list.cellNumberFont(), "");
    EXPECT_EQ(list.cellTitleFont(), "");
    const SongListTableViewCell* cell = list.cell(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->numberSize(), 22);
    EXPECT_EQ(cell->titleSize(), 20);
}

TEST_F(SongListTest, aRowRedrawsWhenItsNumberIsWritten) {
    SongListTableViewCell cell(context.scripture());
    EXPECT_EQ(cell.numberSize(), 22);
    EXPECT_EQ(cell.titleSize(), 20);
    const QFont ownTitleFont = cell.songTitle().font();

    cell.setTitle("Rock of Ages");
    EXPECT_EQ(cell.songTitle().text(), QString()) << "the title shows once the number is written";
    // Writing the number is the step that draws the row; a title or font set before it waits until
    // then. Zero counts as a number and shows as "0".
    cell.setNumber(0);
    EXPECT_EQ(cell.songNumber().text(), QStringLiteral("0"));
    EXPECT_EQ(cell.songTitle().text(), QStringLiteral("Rock of Ages"));
    EXPECT_EQ(cell.songNumber().accessibleName(), QStringLiteral("0"));
    // No font named: the row keeps its own, whatever the size.
    cell.setTitleFont("", 40);
    cell.setNumber(0);
    EXPECT_EQ(cell.songTitle().font(), ownTitleFont);

    // The same number again redraws the row with what changed.
    cell.setTitle("Amazing Grace");
    cell.setTitleFont("DejaVu Serif", 40);
    // The row already shows 0, so a shortcut that skipped an unchanged number would leave the old
    // title and font in place.
    cell.setNumber(0);
    EXPECT_EQ(cell.songTitle().text(), QStringLiteral("Amazing Grace"));
    EXPECT_EQ(cell.songTitle().font().pointSize(), 40);
    cell.setNumber(12);
    EXPECT_EQ(cell.songNumber().accessibleName(), QStringLiteral("12"));
}

} // namespace
} // namespace vellumry::reading
