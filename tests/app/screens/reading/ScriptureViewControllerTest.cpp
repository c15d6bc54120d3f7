/*
 * Runs the reading screen on scripted platform pieces and checks where the reader ends up after a
 * launch, a restart, a page turn, a pick or a jump to a reference. A test copies or builds an
 * edition, makes an AppRun that loads its library, stores a book and chapter if it wants a
 * starting place, and opens the view. It then acts through paging, place or simulated input, and
 * compares the shown book, the chapter, the current page and the stored settings. The order is
 * essential: configuration files are changed before the run is made, and the starting place is
 * stored before the view loads.
 */
#include "app/screens/reading/ScriptureViewController.h"
#include "BareEdition.h"
#include "FakePlatform.h"
#include "InterfaceDirection.h"
#include "ProgramWindow.h"
#include "SampleEditionCopy.h"
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/fakes/FakeAnimator.h"
#include "app/platform/fakes/FakeWebViewFactory.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/navigation/BookCollectionViewController.h"
#include "app/screens/navigation/ChapterCollectionViewController.h"
#include "app/screens/navigation/NavigationScenes.h"
#include "app/screens/navigation/PickerCells.h"
#include "app/screens/navigation/VerseCollectionViewController.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/services/AppContext.h"
#include "app/services/History.h"
#include "app/services/Scripture.h"
#include "common/config/ALCFeatures.h"
#include "common/utils/Device.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/history/ALSHistoryItem.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSReference.h"
#include "support/TestData.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::reading {
namespace {

using Constants = model::Constants;

// Adds a feature line to the copied configuration at the closing features tag. It edits the file
// on disk, so it has to be called before an AppRun loads the library from it.
void feature(const std::filesystem::path& assets, const std::string& name, bool on) {
    services::testing::insertIntoConfig(
        assets, "  </features>", "    <feature name=\"" + name + "\" value=\"" + (on ? "true" : "false") + "\"/>\n");
}

// A copy of the sample edition, changed as a test asks, and the stored
// choices, which outlive the contexts made over them (a restart).
class Edition {
public:
    // Both paths are derived from folder, so folder must stay declared ahead of them: members are
    // initialised in the order of declaration, not in the order of this list.
    Edition() : assets(services::testing::copySampleEdition(folder)), data(folder.path() / "data") {
        std::filesystem::create_directories(data);
    }

    test::TemporaryFolder folder;
    std::filesystem::path assets;
    // The reader's own files (the reading history).
    std::filesystem::path data;
};

// One run of the application over the edition: the context and the reading
// screen on scripted page views.
struct AppRun {
    // A restart is imitated by passing the settings of an earlier run as restoreFrom, and the same
    // data folder so that the history files are found again. Without a data path the run has no
    // folder from an earlier one.
    explicit AppRun(const std::filesystem::path& assets, const platform::SettingsStore* restoreFrom = nullptr,
                    const std::filesystem::path& data = {})
        : fakes(assets, data) {
        if (restoreFrom != nullptr) {
            // Only the book and chapter numbers are carried over. A key the earlier run never
            // stored is skipped and stays unset here as well.
            for (const std::string_view key : {Constants::bookNumberKey, Constants::chapterNumberKey}) {
                if (std::optional<platform::SettingValue> value = restoreFrom->value(key)) {
                    fakes.prefs.set(key, *value);
                }
            }
        }
        // EXPECT is used because the ASSERT macros return from the function and cannot be used in
        // a constructor. A failed load is therefore reported, but the test goes on.
        EXPECT_TRUE(context.scripture().loadLibrary().isOk());
        screen.resize(800, 600);
    }

    // Loads the view and lets the pager settle (its deferred steps run on
    // the real loop).
    void open() {
        screen.loadViewIfNeeded();
        settle();
    }

    // Opens where a reader left off at that chapter of that book.
    void openAt(const std::string& book, int chapter) {
        // The place is written before open(), because the screen takes its starting place from the
        // settings while the view loads.
        fakes.prefs.setInteger(Constants::bookNumberKey, bookNumberOf(book));
        fakes.prefs.setInteger(Constants::chapterNumberKey, chapter);
        open();
    }

    // Drains the Qt event queue and the scripted loop in turn. Work done on one can queue work on
    // the other, so a single pass might leave steps waiting; five rounds are the fixed limit.
    void settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            fakes.loop.runPending();
        }
    }

    // Dereferences the current collection without a check, so it may be used only after the
    // library has loaded.
    model::BookCollection& collection() { return *context.scripture().currentBookCollection(); }
    int bookNumberOf(const std::string& id) { return collection().bookIndex(id); }
    // Answers an empty string when no book is shown, so a comparison with a book id fails cleanly
    // instead of following a null pointer.
    std::string shownBook() {
        return screen.place().shownBook() != nullptr ? screen.place().shownBook()->bookId() : "";
    }

    // Gives null both for a null screen and for a screen of another type, which is why callers
    // assert on the result before using it.
    ScripturePageViewController* page(screens::Screen* screenShown) {
        return dynamic_cast<ScripturePageViewController*>(screenShown);
    }

    // The order of these members matters. Each one uses those above it, and destruction runs in
    // reverse, so the screen goes first while the context, loops and web views it refers to still
    // exist.
    services::testing::FakePlatform fakes;
    services::AppContext context{fakes.platform()};
    platform::FakeAnimator animator{fakes.loop};
    platform::FakeWebViewFactory webViews{fakes.loop};
    ScriptureViewController screen{context, {webViews, animator}};
};

// --- Start and the reader's place ---

// The sample edition has a contents screen: the first launch shows it, with
// the start book's first chapter current behind it; its title leads there.
TEST(ScriptureViewControllerTest, firstLaunchShowsTheContentsWithTheStartBookBehind) {
    // Nothing is stored beforehand, so this is a first launch. Even with the contents on display,
    // John 1 is already the current place and is written to the settings.
    Edition edition;
    AppRun run(edition.assets);
    run.open();
    EXPECT_TRUE(run.screen.state().displayingContents);
    EXPECT_EQ(run.shownBook(), "JHN");
    EXPECT_EQ(run.screen.place().chapterNumber(), 1);
    EXPECT_EQ(run.fakes.prefs.integer(Constants::bookNumberKey), run.bookNumberOf("JHN"));
    EXPECT_EQ(run.fakes.prefs.integer(Constants::chapterNumberKey), 1);
    ScripturePageViewController* shown = run.page(run.screen.pager()->currentPage());
    ASSERT_NE(shown, nullptr);
    // The contents page belongs to no book and carries -1 as its book number, which tells it apart
    // from a chapter page.
    EXPECT_EQ(shown->bookNumber(), -1);
    EXPECT_TRUE(shown->html() && !shown->html()->empty());
    // The contents page cannot be paged away from.
    EXPECT_FALSE(run.screen.paging().turnToNextChapter());
    EXPECT_FALSE(run.screen.paging().turnToPreviousChapter());

    QToolButton* title = run.screen.barsDriver().contentsTitleButton();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->isHidden());
    QTest::mouseClick(title, Qt::LeftButton);
    run.settle();
    EXPECT_FALSE(run.screen.state().displayingContents);
    EXPECT_TRUE(title->isHidden());
    // The page is fetched again because leaving the contents puts another page in the pager.
    shown = run.page(run.screen.pager()->currentPage());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->chapterNumber(), 1);
    EXPECT_EQ(run.screen.barsDriver().bookButton()->text(), QStringLiteral("John \u25BE"));
    EXPECT_EQ(run.screen.barsDriver().chapterButton()->text(), QStringLiteral("1 \u25BE"));
}

// A first start without a contents menu opens on text: at the edition's start
// reference, else at the first chapter with text of the first book that
// loads, whether the edition counts its chapters or not.
TEST(ScriptureViewControllerTest, aFirstStartOpensOnText) {
    using screens::testing::BareEdition;
    // The edition is given as a function, so each case builds its files only when its turn comes
    // and in its own temporary folder.
    struct Case {
        const char* what;
        std::function<std::filesystem::path(test::TemporaryFolder&)> edition;
        std::string book;
        int chapter;
        std::string text; // of the page shown
    };
    // Keeps the built editions alive to the end of the test, since the runs read from their
    // folders.
    std::vector<std::unique_ptr<BareEdition>> bare;
    // Returns a builder for the given kind of first book. That kind is captured by value because
    // the parameter is gone by the time the builder is called, and the folder argument is ignored
    // because a BareEdition brings its own assets.
    const auto bareEdition = [&bare](BareEdition::FirstBook firstBook) {
        return [&bare, firstBook](test::TemporaryFolder&) {
            bare.push_back(std::make_unique<BareEdition>(firstBook));
            return bare.back()->assets();
        };
    };
    // The second and third rows have a first book that cannot be opened on, either for want of its
    // file or of its text, so Exodus 1 is expected instead. The last row moves the start reference
    // from John 1 to John 3 and drops the contents screen, which would otherwise be shown first.
    const Case cases[] = {
        {"no start reference, no counts", bareEdition(BareEdition::FirstBook::Sound), "GEN", 1, "In the beginning"},
        {"first book's file missing", bareEdition(BareEdition::FirstBook::Missing), "EXO", 1, "names of the sons"},
        {"first book without text", bareEdition(BareEdition::FirstBook::WithoutText), "EXO", 1, "names of the sons"},
        {"start reference with a chapter",
         [](test::TemporaryFolder& folder) {
             const std::filesystem::path assets = services::testing::copySampleEdition(folder);
             std::string xml = test::readFile(assets / "Config.xml");
             for (const auto& [from, to] : {std::pair<std::string, std::string>{"value=\"JHN.1\"", "value=\"JHN.3\""},
                                            {"<contents-filename>contents.xml</contents-filename>", ""}}) {
                 const std::size_t at = xml.find(from);
                 EXPECT_NE(at, std::string::npos) << from;
                 xml.replace(at, from.size(), to);
             }
             // The temporary stream is closed at the end of this statement, so the file is
             // complete on disk before the path is handed back.
             std::ofstream(assets / "Config.xml", std::ios::binary | std::ios::trunc) << xml;
             return assets;
         },
         "JHN", 3, "Nicodemus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TemporaryFolder folder;
        AppRun run(c.edition(folder));
        run.open();
        EXPECT_FALSE(run.screen.state().displayingContents);
        EXPECT_EQ(run.shownBook(), c.book);
        EXPECT_EQ(run.screen.place().chapterNumber(), c.chapter);
        ScripturePageViewController* shown = run.page(run.screen.pager()->currentPage());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->chapterNumber(), c.chapter);
        ASSERT_TRUE(shown->html());
        // Looks for a phrase of the chapter itself, so a page with the right numbers but the wrong
        // text would still fail.
        EXPECT_NE(shown->html()->find(c.text), std::string::npos);
        // The next chapter is there to turn to.
        EXPECT_TRUE(run.screen.paging().turnToNextChapter());
        EXPECT_EQ(run.screen.place().chapterNumber(), c.chapter + 1);
    }
}

TEST(ScriptureViewControllerTest, thePlaceAndTheHistoryAreRestoredInAFreshRun) {
    Edition edition;
    // Held in an optional so that the first run can be ended in the middle of the test, as closing
    // the program would.
    std::optional<AppRun> first(std::in_place, edition.assets, nullptr, edition.data);
    // Each chapter is read for a minute: none replaces the one before.
    int minute = 0;
    // Holds the fixed time the program sees. Each call of readFor moves it on by one minute, so
    // John 1, 2 and 3 are opened at minutes 28,000,001, 28,000,002 and 28,000,003.
    std::unique_ptr<device::Override> clock;
    const auto readFor = [&minute, &clock] {
        // One override at a time: the one it replaces goes first.
        clock.reset();
        return std::make_unique<device::Override>(device::Override::Values{
            .now = device::Clock::time_point(std::chrono::minutes(28'000'000 + ++minute)), .timeZoneId = "UTC"});
    };
    clock = readFor();
    first->openAt("JHN", 1);
    clock = readFor();
    ASSERT_TRUE(first->screen.paging().turnToNextChapter());
    clock = readFor();
    ASSERT_TRUE(first->screen.paging().turnToNextChapter());
    EXPECT_EQ(first->screen.place().chapterNumber(), 3);

    // The second run is made before the first is destroyed, because its constructor copies the
    // place out of the first run's settings.
    AppRun second(edition.assets, &first->fakes.prefs, edition.data);
    first.reset();
    // The history is loaded before the view opens, so that the restored chapter meets the stored
    // items and can be recognised as a repeat of the latest.
    second.context.history().loadHistory();
    second.open();
    EXPECT_EQ(second.shownBook(), "JHN");
    EXPECT_EQ(second.screen.place().chapterNumber(), 3);
    EXPECT_EQ(second.page(second.screen.pager()->currentPage())->chapterNumber(), 3);
    // John 1, 2 and 3 from the first run; the restored John 3 repeats the
    // latest item and is not added again.
    std::vector<int> chapters;
    // The loop has no count to go by: item() answers null past the last entry, and that ends it.
    for (std::size_t i = 0; const ALSHistoryItem* item = second.context.history().item(i); ++i) {
        ASSERT_TRUE(item->getReference());
        EXPECT_EQ(item->getReference()->getBookId(), "JHN");
        chapters.push_back(item->getReference()->getChapterNumber());
    }
    EXPECT_EQ(chapters, (std::vector<int>{1, 2, 3}));
}

// One damaged pair of settings. An empty optional means the key is not written at all, which
// differs from a key holding a wrong value.
struct StoredPlace {
    const char* name;
    std::optional<platform::SettingValue> book;
    std::optional<platform::SettingValue> chapter;
};

class DamagedPlaceTest : public ::testing::TestWithParam<StoredPlace> {};

// A place the edition does not have, or one stored as another kind of
// value, falls back to the start book's first chapter.
TEST_P(DamagedPlaceTest, fallsBackToTheStartBook) {
    Edition edition;
    AppRun run(edition.assets);
    const StoredPlace& place = GetParam();
    // The number of books is known only once the library is loaded, so the marker in the table is
    // turned into a real index here. With indexes from 0 to books - 1, the count itself is the
    // first one that does not exist.
    const int books = run.collection().bookCount();
    const auto resolve = [books](const platform::SettingValue& value) {
        // -100 stands for "one past the last book".
        const auto* number = std::get_if<std::int64_t>(&value);
        // Only an integer can be the marker; text and other kinds of value pass through unchanged,
        // so that their wrong type reaches the screen.
        return number != nullptr && *number == -100 ? platform::SettingValue(std::int64_t{books}) : value;
    };
    if (place.book) {
        run.fakes.prefs.set(Constants::bookNumberKey, resolve(*place.book));
    }
    if (place.chapter) {
        run.fakes.prefs.set(Constants::chapterNumberKey, *place.chapter);
    }
    run.open();
    EXPECT_EQ(run.shownBook(), "JHN");
    EXPECT_EQ(run.screen.place().chapterNumber(), 1);
    // Nothing restored: the first launch's contents screen.
    EXPECT_TRUE(run.screen.state().displayingContents);
}

// Several rows pair the valid book 0, which is not John, with a bad chapter. The test still
// expects John 1, so one bad half discards the whole place. The text "0" and the floating-point
// 2.0 look like usable numbers but are refused for their type.
INSTANTIATE_TEST_SUITE_P(Places, DamagedPlaceTest,
                         ::testing::Values(StoredPlace{"bookPastTheLast", std::int64_t{-100}, std::int64_t{1}},
                                           StoredPlace{"negativeBook", std::int64_t{-1}, std::int64_t{1}},
                                           StoredPlace{"bookAsText", std::string("0"), std::int64_t{1}},
                                           StoredPlace{"noChapter", std::int64_t{0}, std::nullopt},
                                           StoredPlace{"chapterTheBookLacks", std::int64_t{0}, std::int64_t{999}},
                                           StoredPlace{"chapterAsNumber", std::int64_t{0}, 2.0}),
                         [](const ::testing::TestParamInfo<StoredPlace>& place) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the name fields are written without spaces.
                             return std::string(place.param.name);
                         });

// --- Paging ---

struct Neighbour {
    // One question to the pager: from this book and chapter, which page lies on the side given by
    // before. The flags at the end default to off, so a row names only the conditions it needs.
    const char* name;
    const char* book;
    int chapter;
    bool before;
    // Book and chapter of the page found; no book: none.
    const char* expectedBook;
    int expectedChapter;
    bool swipeBetweenBooks = false;
    bool rightToLeftInterface = false;
    bool hideEmptyChapters = false;
};

class NeighbourTest : public ::testing::TestWithParam<Neighbour> {};

TEST_P(NeighbourTest, answersThePageBesideTheShownOne) {
    const Neighbour& c = GetParam();
    Edition edition;
    // Written to the configuration file first, because the run on the next line loads it.
    feature(edition.assets, "hide-empty-chapters", c.hideEmptyChapters);
    AppRun run(edition.assets);
    // Set before the screen opens and kept for the rest of the test, so both building the pages
    // and asking for a neighbour see the same direction.
    const testing::InterfaceDirection direction(c.rightToLeftInterface);
    run.openAt(c.book, c.chapter);
    // John 2 as a chapter with no text yet (only dots) reads.
    model::Book& john = *run.collection().flattenedBook(run.bookNumberOf("JHN"));
    // The chapter is loaded first, so the empty mark is put on a chapter that has already been
    // read in.
    john.loadChapterIfNotAlready(2);
    john.chapter(2)->updateEmptyStatus("...");
    // The sample edition swipes between books; each case says whether it does.
    run.screen.paging().setSwipeBetweenBooks(c.swipeBetweenBooks);
    ScripturePageViewController* shown = run.page(run.screen.pager()->currentPage());
    ASSERT_NE(shown, nullptr);

    // The neighbour is built and handed over to the caller without being shown, so the pager stays
    // on the chapter that was opened.
    std::unique_ptr<screens::Screen> found = run.screen.paging().neighbourPageSkippingEmpty(c.before, *shown);
    auto* page = run.page(found.get());
    // Rows without an expected book end here, since the checks below need a page to look at.
    if (c.expectedBook == nullptr) {
        EXPECT_EQ(page, nullptr);
        return;
    }
    ASSERT_NE(page, nullptr);
    // Both numbers are optional, so they are tested before being dereferenced.
    ASSERT_TRUE(page->bookNumber() && page->chapterNumber());
    EXPECT_EQ(*page->bookNumber(), run.bookNumberOf(c.expectedBook));
    EXPECT_EQ(*page->chapterNumber(), c.expectedChapter);
    // A neighbour in another book does not change the shown book.
    EXPECT_EQ(run.shownBook(), c.book);
}

// The trailing flags are, in order, swiping between books, right-to-left interface and hiding
// empty chapters. John 2 is empty throughout: going forwards from John 1 gives 2 normally but 3
// when empty chapters are hidden. In a right-to-left interface the sides swap, so the page before
// John 3 is John 4.
INSTANTIATE_TEST_SUITE_P(
    Pages, NeighbourTest,
    ::testing::Values(Neighbour{"nextInBook", "JHN", 3, false, "JHN", 4},
                      Neighbour{"previousInBook", "JHN", 4, true, "JHN", 3},
                      Neighbour{"firstChapterHasNoPrevious", "JHN", 1, true, nullptr, 0},
                      Neighbour{"lastChapterEndsTheBook", "JHN", 21, false, nullptr, 0},
                      Neighbour{"lastChapterGoesOnIntoTheNextBook", "JHN", 21, false, "ROM", 1, true},
                      Neighbour{"firstChapterGoesBackIntoThePreviousBook", "JHN", 1, true, "PSA", 150, true},
                      Neighbour{"firstBookHasNoPrevious", "GEN", 1, true, nullptr, 0, true},
                      Neighbour{"emptyChapterShownWhenNotHidden", "JHN", 1, false, "JHN", 2},
                      Neighbour{"emptyChapterPassedForwards", "JHN", 1, false, "JHN", 3, false, false, true},
                      Neighbour{"emptyChapterPassedBackwards", "JHN", 3, true, "JHN", 1, false, false, true},
                      Neighbour{"rightToLeftInterfaceSwapsSides", "JHN", 3, true, "JHN", 4, false, true},
                      Neighbour{"rightToLeftInterfaceAfterIsPrevious", "JHN", 3, false, "JHN", 2, false, true}),
    [](const ::testing::TestParamInfo<Neighbour>& neighbour) { return std::string(neighbour.param.name); });

TEST(ScriptureViewControllerTest, turningPastTheLastChapterReachesTheNextBookAndSavesThePlace) {
    Edition edition;
    AppRun run(edition.assets);
    run.openAt("JHN", 21);
    // Relies on the sample edition's own setting; without it John 21 would be the end and no turn
    // would follow.
    ASSERT_TRUE(run.screen.paging().swipesBetweenBooks());
    ASSERT_TRUE(run.screen.paging().turnToNextChapter());
    EXPECT_EQ(run.shownBook(), "ROM");
    EXPECT_EQ(run.screen.place().chapterNumber(), 1);
    // The settings are checked straight after the turn, as the place is saved with the move and
    // not when the screen closes.
    EXPECT_EQ(run.fakes.prefs.integer(Constants::bookNumberKey), run.bookNumberOf("ROM"));
    EXPECT_EQ(run.fakes.prefs.integer(Constants::chapterNumberKey), 1);
    EXPECT_EQ(run.screen.barsDriver().chapterButton()->text(), QStringLiteral("1 \u25BE"));
    // And back again.
    ASSERT_TRUE(run.screen.paging().turnToPreviousChapter());
    EXPECT_EQ(run.shownBook(), "JHN");
    EXPECT_EQ(run.screen.place().chapterNumber(), 21);
}

TEST(ScriptureViewControllerTest, keysAndButtonsTurnThePages) {
    Edition edition;
    AppRun run(edition.assets);
    run.openAt("JHN", 1);
    // With swiping between books on, Page Up at John 1 would lead back into Psalms, and the stop
    // at the first chapter could not be seen.
    run.screen.paging().setSwipeBetweenBooks(false);
    // Shortcuts answer in the active window only.
    run.screen.show();
    QApplication::setActiveWindow(&run.screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&run.screen));
    run.screen.setFocus();
    QTest::keyClick(&run.screen, Qt::Key_PageDown);
    EXPECT_EQ(run.screen.place().chapterNumber(), 2);
    QTest::keyClick(&run.screen, Qt::Key_Right);
    EXPECT_EQ(run.screen.place().chapterNumber(), 3);
    // Left and Page Up each go back one chapter, from 3 to 2 and then to 1.
    QTest::keyClick(&run.screen, Qt::Key_Left);
    QTest::keyClick(&run.screen, Qt::Key_PageUp);
    EXPECT_EQ(run.screen.place().chapterNumber(), 1);
    // At the first chapter there is nothing before.
    QTest::keyClick(&run.screen, Qt::Key_PageUp);
    EXPECT_EQ(run.screen.place().chapterNumber(), 1);

    auto* right = run.screen.rightBarButton();
    ASSERT_NE(right, nullptr);
    // The previous and next chapter, then the audio's two buttons.
    const QList<QToolButton*> buttons = right->findChildren<QToolButton*>();
    // Asserted before the buttons are taken by position: index 0 is the previous chapter and index
    // 1 the next.
    ASSERT_EQ(buttons.size(), 4);
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    EXPECT_EQ(run.screen.place().chapterNumber(), 2);
    QTest::mouseClick(buttons.at(0), Qt::LeftButton);
    EXPECT_EQ(run.screen.place().chapterNumber(), 1);
}

// --- The pickers ---

TEST(ScriptureViewControllerTest, aBookChapterAndVersePickedFromTheBookButtonAreShown) {
    // Set up by hand instead of with AppRun, because the pickers need a program window with a
    // navigator and registered scenes around the reading screen.
    Edition edition;
    services::testing::FakePlatform fakes(edition.assets);
    services::AppContext context(fakes.platform());
    ASSERT_TRUE(context.scripture().loadLibrary().isOk());
    model::BookCollection& collection = *context.scripture().currentBookCollection();
    fakes.prefs.setInteger(Constants::bookNumberKey, collection.bookIndex("JHN"));
    fakes.prefs.setInteger(Constants::chapterNumberKey, 1);
    // Makes the chapter picker follow the choice of a book, which the middle step of this test
    // depends on.
    context.scripture().loadedLibrary()->getConfig().getFeatures().setValue("show-chapter-selector-after-book", "true");
    platform::FakeAnimator animator{fakes.loop};
    platform::FakeWebViewFactory webViews{fakes.loop};
    screens::testing::ProgramWindow program;
    screens::SceneRegistry& registry = program.registry;
    navigation::registerNavigationScenes(registry, context);
    QStackedWidget& window = program.window;
    window.resize(1024, 768);
    screens::Navigator& navigator = program.navigator;
    // Ownership passes to the program window in the next statement. The plain pointer is kept for
    // the checks and is valid as long as the window holds the screen.
    auto* reading = new ScriptureViewController(context, {webViews, animator});
    program.presentMain(std::unique_ptr<screens::Screen>(reading));
    window.show();
    QCoreApplication::processEvents();

    QTest::mouseClick(reading->barsDriver().bookButton(), Qt::LeftButton);
    auto* books = dynamic_cast<navigation::BookCollectionViewController*>(navigator.topScreen());
    ASSERT_NE(books, nullptr);
    // Genesis, Psalms, John, Romans.
    QTest::mouseClick(&books->cells().at(3)->button(), Qt::LeftButton);
    auto* chapters = dynamic_cast<navigation::ChapterCollectionViewController*>(navigator.topScreen());
    ASSERT_NE(chapters, nullptr);
    // The index equals the number picked here and in the verse list: cell 8 leads to chapter 8 and
    // cell 38 to verse 38, so one cell stands ahead of number 1. The book list has no such cell,
    // and Romans, the fourth book, is at index 3.
    QTest::mouseClick(&chapters->cells().at(8)->button(), Qt::LeftButton);
    auto* verses = dynamic_cast<navigation::VerseCollectionViewController*>(navigator.topScreen());
    ASSERT_NE(verses, nullptr);
    QTest::mouseClick(&verses->cells().at(38)->button(), Qt::LeftButton);

    // After the verse is picked all the pickers are closed again, and the reading screen is back
    // on top.
    EXPECT_EQ(navigator.topScreen(), reading);
    ASSERT_NE(reading->place().shownBook(), nullptr);
    EXPECT_EQ(reading->place().shownBook()->bookId(), "ROM");
    EXPECT_EQ(reading->place().chapterNumber(), 8);
    ASSERT_NE(reading->currentPage(), nullptr);
    EXPECT_EQ(reading->currentPage()->chapterNumber(), 8);
    EXPECT_EQ(reading->currentPage()->loading().verseNumber(), "38");
    EXPECT_EQ(fakes.prefs.integer(Constants::bookNumberKey), collection.bookIndex("ROM"));
}

// --- Moves ---

TEST(ScriptureViewControllerTest, goingToAReferenceHighlightsItsVerseOnTheNewPage) {
    Edition edition;
    AppRun run(edition.assets);
    run.openAt("GEN", 1);

    // There is no settling after this call, so the new place, the page and its verse must be ready
    // when it returns.
    run.screen.place().goToReference(ALSReference(std::string("JHN"), 3, "16"), true);
    EXPECT_EQ(run.shownBook(), "JHN");
    EXPECT_EQ(run.screen.place().chapterNumber(), 3);
    ScripturePageViewController* page = run.screen.currentPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->chapterNumber(), 3);
    EXPECT_EQ(page->loading().verseNumber(), "16");
    EXPECT_TRUE(page->loading().highlight());
    // The highlight is for that page only.
    EXPECT_FALSE(run.screen.state().highlightVerse);
    EXPECT_TRUE(run.screen.state().mVerseNumber.empty());
}

TEST(ScriptureViewControllerTest, movesThatCannotBeMadeChangeNothing) {
    Edition edition;
    AppRun run(edition.assets);
    run.openAt("JHN", 5);
    // The page pointer is kept so the test can tell that the very same page stays up, and not a
    // rebuilt one for the same chapter.
    ScripturePageViewController* shown = run.screen.currentPage();

    // John has 21 chapters, so 22 is the first number past the end.
    EXPECT_FALSE(run.screen.place().goToChapter(22));
    EXPECT_FALSE(run.screen.place().goToChapter(-1));
    run.screen.place().setBookNumber(run.collection().bookCount() + 3);
    run.screen.place().setBookNumber(-1);
    run.screen.place().goToReference(ALSReference(std::string("XYZ"), 1, "1"), true);
    EXPECT_EQ(run.shownBook(), "JHN");
    EXPECT_EQ(run.screen.place().chapterNumber(), 5);
    EXPECT_EQ(run.screen.currentPage(), shown);

    // A page index outside the book makes a page that shows nothing.
    ReadingScreenState& state = run.screen.state();
    // Page indexes count from 0, so John's run from 0 to 20. The values tried are the nearest one
    // on each side, -1 and 21, and one far outside.
    for (const int index : {-1, 21, 500}) {
        std::unique_ptr<ScripturePageViewController> page = run.screen.paging().makePageViewController(
            index, "", state.bookNumber, run.screen.place().shownBook(), nullptr, true);
        ASSERT_NE(page, nullptr);
        // The page object itself is still made; it just has no index and no text, so callers have
        // to check both before use.
        EXPECT_FALSE(page->pageIndex()) << index;
        EXPECT_FALSE(page->html()) << index;
    }
}

// A place the edition does not have (a list or a link may hold one) is
// said, naming it, and the reader stays where they were.
TEST(ScriptureViewControllerTest, aPlaceTheEditionLacksIsSaidAndNothingMoves) {
    // A book the edition lacks is named by its id, XYZ, as no title is known for it. For a known
    // book without that chapter the message uses the title, John.
    const std::vector<std::pair<ALSReference, QString>> places = {
        {ALSReference(std::string("XYZ"), 1, "1"), QStringLiteral("XYZ 1 is not in this edition")},
        {ALSReference(std::string("JHN"), 30, "2"), QStringLiteral("John 30 is not in this edition")},
    };
    // Each place gets a fresh run, so an alert from the first cannot be taken for the second's.
    for (const auto& [place, told] : places) {
        Edition edition;
        AppRun run(edition.assets);
        run.openAt("JHN", 5);
        ScripturePageViewController* shown = run.screen.currentPage();
        run.screen.place().goToReference(place, true);
        EXPECT_EQ(run.shownBook(), "JHN");
        EXPECT_EQ(run.screen.place().chapterNumber(), 5);
        EXPECT_EQ(run.screen.currentPage(), shown);
        const screens::alerts::AlertController* alert = run.screen.place().bookCheck().alert();
        ASSERT_NE(alert, nullptr) << told.toStdString();
        // Only the start of the message is compared, which leaves the rest of the wording free. A
        // message that is not set becomes an empty string and fails here.
        EXPECT_TRUE(alert->message().value_or(QString()).startsWith(told))
            << alert->message().value_or(QString()).toStdString();
    }
}

// These two calls stay inside the book even though the sample edition swipes between books, unlike
// turnToNextChapter, which goes on from John 21 to Romans 1. They answer false at either end and
// leave the place as it was.
TEST(ScriptureViewControllerTest, nextAndPreviousChapterStopAtTheBooksEnds) {
    Edition edition;
    AppRun run(edition.assets);
    run.openAt("JHN", 1);
    EXPECT_FALSE(run.screen.paging().previousChapter());
    EXPECT_TRUE(run.screen.paging().nextChapter());
    EXPECT_EQ(run.screen.place().chapterNumber(), 2);
    run.screen.place().goToChapter(21);
    EXPECT_FALSE(run.screen.paging().nextChapter());
    EXPECT_EQ(run.screen.place().chapterNumber(), 21);
}

} // namespace
} // namespace vellumry::reading
