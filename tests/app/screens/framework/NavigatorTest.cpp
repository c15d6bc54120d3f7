/*
 * Tests how the navigator shows and removes screens by segue, push, popover, modal and unwind, how
 * it records overlays, and where a popover's panel is placed. Toy screens write their hooks into a
 * shared log and the navigator keeps records of its own, so the tests compare both with the
 * expected order of steps. One fixture puts a navigation controller at the root of a plain window;
 * the other uses the program's window, where the main controller is itself presented. Removed
 * screens are deleted through the event loop, so a test that needs them gone flushes those
 * deletions first.
 */
#include "app/screens/framework/Navigator.h"
#include "app/model/Constants.h"
#include "app/screens/framework/NavigationBar.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/PopoverOverlay.h"
#include "app/screens/framework/SceneIds.h"

#include "ProgramWindow.h"
#include "ToyScreen.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vellumry::screens::testing {
namespace {

using model::Constants;
using Kind = NavigationRecord::Kind;
using Log = std::vector<std::string>;

// A window whose root is a navigation controller holding the reading toy,
// and a registry that makes toys for the scenes the tests reach.
class NavigatorTest : public ::testing::Test {
protected:
    NavigatorTest() {
        window.resize(1024, 768);
        registerToy(SceneIds::annotationViewController, "popup");
        registerToy(SceneIds::bookCollectionViewController, "books");
        registerToy(SceneIds::chapterCollectionViewController, "chapters");
        registerToy(SceneIds::verseCollectionViewController, "verses");
        registerToy(SceneIds::settingsViewController, "settings");
        registerToy(SceneIds::searchResultsViewController, "results");
        auto reading = std::make_unique<ToyScreen>("reading", log);
        // This screen does not come from the registry, so it is given its id by hand; the unwind
        // record names it by this id.
        reading->setSceneId("ScriptureViewController");
        readingScreen = reading.get();
        auto navigation = std::make_unique<NavigationController>(std::move(reading));
        // The plain pointers to the screen and its controller are taken before ownership moves to
        // the navigator.
        rootNavigation = navigation.get();
        navigator.setRoot(std::move(navigation));
        window.show();
        // Setting up the root and showing the window may leave entries, so both lists are emptied
        // and each test sees only its own steps.
        log.clear();
        navigator.clearRecords();
    }

    void registerToy(std::string_view sceneId, const std::string& name) {
        // The factory runs long after this call, so it keeps its own copy of the name. Each run
        // makes a new toy and points made at it.
        registry.registerScene(sceneId, [this, name] {
            auto screen = std::make_unique<ToyScreen>(name, log);
            made[name] = screen.get();
            return screen;
        });
    }

    // Answers the toy made last under this name; at() throws when its scene was never made.
    ToyScreen& toy(const std::string& name) { return *made.at(name); }

    // Runs the deletions the navigator left to the event loop.
    static void flushDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    Log log;
    SceneRegistry registry;
    QStackedWidget window;
    // Built from the window and the registry above it, so it must come after them and is destroyed
    // before them.
    Navigator navigator{window, registry};
    ToyScreen* readingScreen = nullptr;
    NavigationController* rootNavigation = nullptr;
    // Pointers without ownership: an entry dangles once its screen is deleted, until the scene is
    // made again.
    std::map<std::string, ToyScreen*> made;
};

TEST_F(NavigatorTest, pushPopPopoverModalAndUnwind_areRecordedInOrder) {
    ToyScreen& reading = *readingScreen;
    // The action that the last segue below unwinds to. Without it the search for a handler would
    // find nobody.
    reading.unwindActions = {"searchResultSelected:"};

    ASSERT_TRUE(navigator.performSegue(Constants::settingsSegue, reading));
    ASSERT_TRUE(navigator.pop(toy("settings")));
    ASSERT_TRUE(navigator.performSegue(Constants::annotationPane2Segue, reading));
    ASSERT_TRUE(navigator.dismiss(toy("popup")));
    navigator.presentModal(navigator.instantiate(SceneIds::searchResultsViewController), reading);
    ASSERT_TRUE(navigator.performSegue(Constants::selectSearchResultSegue, toy("results")));

    // A record holds the kind, the segue's identifier, the scene and a detail. Steps taken in code
    // have no identifier. The unwind leaves two records: first the screen it reached and the
    // action, then the dismissal of the results it removed.
    const std::vector<NavigationRecord> expected{
        {Kind::Push, "settingsSeque", "SettingsViewController"},
        {Kind::Pop, "", "SettingsViewController"},
        {Kind::Popover, "AnnotationPane2", "AnnotationViewController"},
        {Kind::Dismiss, "", "AnnotationViewController"},
        {Kind::Modal, "", "SearchResultsViewController"},
        {Kind::Unwind, "SelectSearchResult", "ScriptureViewController", "searchResultSelected:"},
        {Kind::Dismiss, "", "SearchResultsViewController"},
    };
    EXPECT_EQ(navigator.records(), expected);
    EXPECT_TRUE(navigator.performed("AnnotationPane2"));
    // The whole identifier has to match, so the beginning of a performed one does not count.
    EXPECT_FALSE(navigator.performed("Annotation"));
    EXPECT_EQ(navigator.topScreen(), &reading);
}

TEST_F(NavigatorTest, pushAndPop_callTheAppearanceHooksAndShowTheTopOnTheBar) {
    ASSERT_TRUE(navigator.performSegue(Constants::settingsSegue, *readingScreen));
    ToyScreen& settings = toy("settings");
    // Set after the push, so the bar has to follow a title that changes while its screen is on
    // display.
    settings.setNavigationTitle(QStringLiteral("Settings"));
    // The sender is asked and prepared before anything moves. Both screens then hear that the
    // change is coming before either hears that it is done.
    EXPECT_EQ(log, (Log{"reading should settingsSeque", "reading prepare settingsSeque", "reading willDisappear",
                        "settings willAppear", "reading didDisappear", "settings didAppear"}));
    NavigationBar& bar = rootNavigation->navigationBar();
    EXPECT_EQ(bar.title(), QStringLiteral("Settings"));
    EXPECT_TRUE(bar.backButton().isVisible());
    EXPECT_EQ(navigator.topScreen(), &settings);

    log.clear();
    // Turns null when the screen is deleted, so the test can see that without touching a dead
    // object.
    QPointer<Screen> popped(&settings);
    // The bar's back button pops as navigator.pop does, with the same order of hooks.
    QTest::mouseClick(&bar.backButton(), Qt::LeftButton);
    EXPECT_EQ(log, (Log{"settings willDisappear", "reading willAppear", "settings didDisappear", "reading didAppear"}));
    EXPECT_FALSE(bar.backButton().isVisible());
    EXPECT_FALSE(navigator.pop(*readingScreen)); // the root stays
    flushDeletions();
    EXPECT_TRUE(popped.isNull());
}

TEST_F(NavigatorTest, popoverSegue_isPreparedThenAnchoredWhereTheSenderSays) {
    const QRect anchor(100, 500, 40, 20);
    std::string preparedScene;
    // Runs before the popover is placed, so the anchor it writes into the segue decides where the
    // panel goes.
    readingScreen->onPrepare = [&](Segue& segue) {
        // The destination is the navigation controller wrapped around the scene, so the scene's id
        // has to be read from the visible screen inside it.
        preparedScene = visibleControllerOrSelf(*segue.destination).sceneId();
        segue.anchor = {readingScreen, anchor, PopoverArrow::Down};
    };
    ASSERT_TRUE(navigator.performSegue(Constants::annotationPane2Segue, *readingScreen));
    EXPECT_EQ(preparedScene, "AnnotationViewController");

    ToyScreen& popup = toy("popup");
    ASSERT_NE(popup.navigationController(), nullptr); // the segue wraps it in one
    const PopoverOverlay* overlay = navigator.popoverHolding(popup);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->arrow(), PopoverArrow::Down);
    // The anchor is given in the reading screen's coordinates, while the panel is compared in the
    // window's.
    const QPoint anchorTop = readingScreen->mapTo(&window, anchor.topLeft());
    // QRect's bottom is the last row inside the rectangle, so a panel that touches the anchor from
    // above ends one row before the anchor's top.
    EXPECT_EQ(overlay->panelGeometry().bottom(), anchorTop.y() - 1);
    EXPECT_TRUE(popup.isVisible());
    // A popover leaves the screen under it on display.
    EXPECT_EQ(log, (Log{"reading should AnnotationPane2", "reading prepare AnnotationPane2", "popup willAppear",
                        "popup didAppear"}));
}

TEST_F(NavigatorTest, popoverInANavigationController_takesItsTopScreensPreferredSizeWithTheBar) {
    ASSERT_TRUE(navigator.performSegue(Constants::selectBookSegue, *readingScreen));
    ToyScreen& books = toy("books");
    NavigationController& navigation = *books.navigationController();
    const PopoverOverlay* overlay = navigator.popoverHolding(books);
    ASSERT_NE(overlay, nullptr);
    // Asked again at each check, so a hint that changes with the bar's contents is still counted
    // correctly.
    const auto barHeight = [&navigation] { return navigation.navigationBar().sizeHint().height(); };

    books.setPreferredContentSize({400, 300});
    // The controller asks for its top screen's size plus the bar: 400 wide, and 300 plus the bar's
    // height tall.
    EXPECT_EQ(navigation.preferredContentSize(), QSize(400, 300 + barHeight()));
    // The screen gets the whole size inside the panel's frame and margins.
    EXPECT_EQ(books.size(), QSize(400, 300));

    // A pushed screen brings its own size; popping it brings the first back.
    auto chapters = std::make_unique<ToyScreen>("pushed", log);
    // The size is set before the push, so the controller has to take it up when the top screen
    // changes, not only when a size is set.
    chapters->setPreferredContentSize({500, 200});
    ASSERT_TRUE(navigator.push(std::move(chapters), books));
    EXPECT_EQ(navigation.preferredContentSize(), QSize(500, 200 + barHeight()));
    // pop takes any screen of the stack and removes the top one: books is named here, but the
    // pushed screen goes.
    ASSERT_TRUE(navigator.pop(books));
    EXPECT_EQ(navigation.preferredContentSize(), QSize(400, 300 + barHeight()));

    // A hidden bar takes no room, so its height drops out of the sum.
    navigation.setNavigationBarHidden(true);
    EXPECT_EQ(navigation.preferredContentSize(), QSize(400, 300));
    // A default QSize is not valid and stands for no preference. The controller has to pass that
    // on and not make up a size.
    books.setPreferredContentSize({});
    EXPECT_FALSE(navigation.preferredContentSize().isValid());
}

TEST_F(NavigatorTest, escapeOrAClickOutside_closesThePopoverAndTellsItsPresenter) {
    ASSERT_TRUE(navigator.performSegue(Constants::annotationSegue, *readingScreen));
    QTest::keyClick(&toy("popup"), Qt::Key_Escape);
    EXPECT_EQ(navigator.presentationCount(), 0U);
    // The presenter hears of the closing once for each popover that the reader closes.
    EXPECT_EQ(readingScreen->popoversClosedByReader.size(), 1U);

    // The segue makes a new popup, so toy("popup") below is no longer the one closed by Escape.
    ASSERT_TRUE(navigator.performSegue(Constants::annotationSegue, *readingScreen));
    PopoverOverlay* overlay = navigator.popoverHolding(toy("popup"));
    ASSERT_NE(overlay, nullptr);
    const QPoint outside = overlay->rect().bottomRight() - QPoint(2, 2);
    // Makes sure that the point two pixels in from the overlay's corner misses the panel; a click
    // on the panel would prove nothing here.
    ASSERT_FALSE(overlay->panelGeometry().contains(outside));
    QTest::mouseClick(overlay, Qt::LeftButton, {}, outside);
    EXPECT_EQ(navigator.presentationCount(), 0U);
    EXPECT_EQ(readingScreen->popoversClosedByReader.size(), 2U);

    // Code that dismisses a popover does not hear of it as the reader's act.
    ASSERT_TRUE(navigator.performSegue(Constants::annotationSegue, *readingScreen));
    ASSERT_TRUE(navigator.dismiss(*readingScreen)); // what it presented
    EXPECT_EQ(navigator.presentationCount(), 0U);
    EXPECT_EQ(readingScreen->popoversClosedByReader.size(), 2U);
}

TEST_F(NavigatorTest, modal_coversTheWindowAndUncoversItWhenDismissed) {
    navigator.presentModal(navigator.instantiate(SceneIds::searchResultsViewController), *readingScreen);
    ToyScreen& results = toy("results");
    // The modal screen becomes a page of the window itself, with no navigation controller put
    // around it.
    EXPECT_EQ(window.currentWidget(), &results);
    // Unlike under a popover, the reading screen disappears. There are no should or prepare
    // entries, since presentModal is not a segue.
    EXPECT_EQ(log, (Log{"reading willDisappear", "results willAppear", "reading didDisappear", "results didAppear"}));

    log.clear();
    ASSERT_TRUE(navigator.dismiss(results));
    // The root controller comes back as the page, with the reading screen still inside it.
    EXPECT_EQ(window.currentWidget(), rootNavigation);
    EXPECT_EQ(log, (Log{"results willDisappear", "reading willAppear", "results didDisappear", "reading didAppear"}));
    EXPECT_FALSE(navigator.dismiss(*readingScreen)); // nothing left to dismiss
}

TEST_F(NavigatorTest, unwind_reachesTheNearestHandlerAndRemovesWhatIsAboveIt) {
    ToyScreen& reading = *readingScreen;
    // The reading screen handles both actions and the chapter picker only the first, so the two
    // unwinds below must end at different screens.
    reading.unwindActions = {"verseSelected:", "selectBookAndChapter:"};
    ASSERT_TRUE(navigator.performSegue(Constants::selectBookSegue, reading));
    // Pushed inside the popover's controller: books, chapters and verses form one stack and count
    // as one presentation.
    ASSERT_TRUE(navigator.push(navigator.instantiate(SceneIds::chapterCollectionViewController), toy("books")));
    ToyScreen& chapters = toy("chapters");
    chapters.unwindActions = {"verseSelected:"};
    ASSERT_TRUE(navigator.push(navigator.instantiate(SceneIds::verseCollectionViewController), chapters));

    // The chapter picker under the verse picker is nearer than the reading screen.
    log.clear();
    ASSERT_TRUE(navigator.performSegue("unwindVerse", toy("verses")));
    EXPECT_EQ(chapters.lastUnwindAction, "verseSelected:");
    // Only addresses are compared, so it does not matter whether the source is already marked for
    // deletion.
    EXPECT_EQ(chapters.lastUnwindSource, &toy("verses"));
    EXPECT_TRUE(reading.lastUnwindAction.empty());
    // Only the verse picker is removed. The popover stays, since the handler is inside it.
    EXPECT_EQ(navigator.presentationCount(), 1U);
    EXPECT_EQ(navigator.topScreen(), &chapters);

    // Neither chapters nor books handles this action, so the search leaves the popover and reaches
    // the reading screen, and the whole popover goes.
    ASSERT_TRUE(navigator.performSegue("unwindBookAndChapter", chapters));
    EXPECT_EQ(reading.lastUnwindAction, "selectBookAndChapter:");
    EXPECT_EQ(reading.lastUnwindSource, &chapters);
    EXPECT_EQ(navigator.presentationCount(), 0U);
    EXPECT_EQ(navigator.topScreen(), &reading);
    // The picker asks for its own dismissal after the unwind; it is gone already.
    EXPECT_FALSE(navigator.dismiss(chapters));
    // A dismissal with nothing to close adds no record, so the last one is still the unwind's own.
    EXPECT_EQ(navigator.records().back().kind, Kind::Dismiss);
}

TEST_F(NavigatorTest, unwindWithoutAHandler_failsAndLeavesTheWindowAlone) {
    ASSERT_TRUE(navigator.performSegue(Constants::selectBookSegue, *readingScreen));
    // No toy here lists this action. The search must come up empty before anything is removed,
    // which is why the popover still stands afterwards.
    EXPECT_FALSE(navigator.unwind("selectBook:", toy("books")));
    EXPECT_EQ(navigator.presentationCount(), 1U);
    EXPECT_EQ(navigator.records().back().kind, Kind::Failed);
    // unwind was called with an action and not a segue, so the failure is recorded under the
    // action's name.
    EXPECT_EQ(navigator.records().back().identifier, "selectBook:");
}

struct RefusedCase {
    const char* name;
    std::string identifier;
    bool allowSegues;
    Kind recorded;
    // A piece of text that the record's detail must contain, wherever it stands.
    std::string detailPart;
};

TEST_F(NavigatorTest, segueThatCannotBeShown_isRecordedAndShowsNothing) {
    // SearchRange is a known segue, but the fixture registers no toy for its scene, so it gets
    // past the lookup and fails at the scene, which the detail names. A sender that says no is
    // recorded as Refused, apart from the failures.
    const RefusedCase cases[] = {
        {"unknown identifier", "NoSuchSegue", true, Kind::Failed, "identifier"},
        {"identifier in other case", "annotationpane2", true, Kind::Failed, "identifier"},
        {"scene nobody registered", "SearchRange", true, Kind::Failed, "\"SearchRangeViewController\""},
        {"sender refuses", "selectChapter", false, Kind::Refused, ""},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in every round, so the refusal in one case cannot leak into another.
        readingScreen->allowSegues = c.allowSegues;
        log.clear();
        EXPECT_FALSE(navigator.performSegue(c.identifier, *readingScreen));
        const NavigationRecord& last = navigator.records().back();
        EXPECT_EQ(last.kind, c.recorded);
        EXPECT_NE(last.detail.find(c.detailPart), std::string::npos) << last.detail;
        // There is a record with this identifier, but performed does not count failed or refused
        // attempts.
        EXPECT_FALSE(navigator.performed(c.identifier));
        EXPECT_EQ(navigator.presentationCount(), 0U);
        EXPECT_EQ(navigator.topScreen(), readingScreen);
        // The sender may have been asked whether the segue should run, but it must not be prepared
        // for one that will not be shown.
        for (const std::string& line : log) {
            EXPECT_EQ(line.find("prepare"), std::string::npos);
        }
    }
}

TEST_F(NavigatorTest, pushSegueWithoutANavigationController_presentsTheDestination) {
    // Presented alone, settings has no navigation controller around it, which is the condition
    // this test is about.
    navigator.presentModal(navigator.instantiate(SceneIds::settingsViewController), *readingScreen);
    ASSERT_TRUE(navigator.performSegue(Constants::searchResultsSegue, toy("settings")));
    // The push segue falls back to a modal presentation and is recorded as one, still under its
    // own identifier.
    EXPECT_EQ(navigator.records().back(),
              (NavigationRecord{Kind::Modal, "SearchResults", "SearchResultsViewController"}));
    EXPECT_EQ(navigator.topScreen(), &toy("results"));
    // Pushing in code has nothing to push onto.
    EXPECT_FALSE(navigator.push(navigator.instantiate(SceneIds::chapterCollectionViewController), toy("results")));
    EXPECT_EQ(navigator.records().back().kind, Kind::Failed);
}

TEST_F(NavigatorTest, overlays_areRecordedWhenShownAndWhenHiddenOrGone) {
    // An overlay goes by being hidden, by being deleted, or never shows.
    auto* menu = new QWidget(readingScreen);
    auto* list = new QWidget(readingScreen);
    // Explicitly hidden widgets stay hidden when their parent is shown, so only the callbacks can
    // bring these up.
    menu->hide();
    list->hide();
    int shows = 0;
    // This free function finds the navigator from the screen; the calls below go to the navigator
    // directly. Either way the callback does the showing and the navigator only keeps the record.
    presentOverlay(*readingScreen, *menu, "SlideMenu", [menu, &shows] {
        ++shows;
        menu->show();
    });
    // Shown again while it shows: its owner moves it; no second record.
    navigator.presentOverlay(*menu, "SlideMenu", [menu, &shows] {
        ++shows;
        menu->show();
    });
    navigator.presentOverlay(
        *list, "SongList", [list] { list->show(); }, "psalms");
    // The callback ran both times, though the second call for the menu adds no record.
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(navigator.overlays(), (std::vector<QWidget*>{menu, list}));

    // Hidden with the window: still shown as far as its owner is concerned.
    window.hide();
    window.show();
    // Qt sends hide events to the children of a window being hidden without marking them hidden
    // themselves, so such an event alone must not end an overlay.
    EXPECT_EQ(navigator.overlays().size(), 2U);
    menu->hide();
    // Deleting counts as going away just as hiding does. The navigator must drop the pointer here,
    // or overlays() would hand out a dead widget.
    delete list;
    auto* never = new QWidget(readingScreen);
    never->hide();
    // The callback shows nothing, so this overlay gets neither a record of being shown nor one of
    // being dismissed.
    navigator.presentOverlay(*never, "Alert", [] {});

    EXPECT_TRUE(navigator.overlays().empty());
    // The dismissals come in the order in which the overlays went, and they do not repeat the
    // detail "psalms".
    EXPECT_EQ(navigator.records(), (std::vector<NavigationRecord>{{Kind::Overlay, "", "SlideMenu"},
                                                                  {Kind::Overlay, "", "SongList", "psalms"},
                                                                  {Kind::Dismiss, "", "SlideMenu"},
                                                                  {Kind::Dismiss, "", "SongList"}}));
    // Shown anew, it is recorded anew.
    presentOverlay(*readingScreen, *menu, "SlideMenu", [menu] { menu->show(); });
    EXPECT_EQ(navigator.records().back(), (NavigationRecord{Kind::Overlay, "", "SlideMenu"}));
}

TEST_F(NavigatorTest, overlayOfAScreenInsideAnother_isRecordedByTheNavigatorAroundIt) {
    // A page in a pager is not the navigator's own screen.
    auto* page = new ToyScreen("page", log);
    // Attached as a plain child widget without telling the navigator, so the page has no navigator
    // of its own and one must be found through its parents.
    page->setParent(readingScreen);
    ASSERT_EQ(page->navigator(), nullptr);
    EXPECT_EQ(navigatorAround(*page), &navigator);
    auto* dialog = new QWidget(page);
    dialog->hide();
    presentOverlay(*page, *dialog, "ShareDialog", [dialog] { dialog->show(); });
    EXPECT_EQ(navigator.overlays(), (std::vector<QWidget*>{dialog}));
    EXPECT_EQ(navigator.records(), (std::vector<NavigationRecord>{{Kind::Overlay, "", "ShareDialog"}}));
}

TEST(NavigatorOverlayTest, aScreenOnNoNavigatorsWindowOnlyShowsItsOverlay) {
    Log log;
    ToyScreen alone("alone", log);
    // Declared after its parent, so it is destroyed first and leaves the parent's list of
    // children. The other way round, the parent would try to delete an object on the stack.
    QWidget overlay(&alone);
    overlay.hide();
    presentOverlay(alone, overlay, "Alert", [&overlay] { overlay.show(); });
    // isHidden and not isVisible is asked, because the screen itself is never shown and its
    // children therefore cannot be visible.
    EXPECT_FALSE(overlay.isHidden());
}

TEST(VisibleControllerOrSelfTest, answersTheVisibleScreenOrTheScreenItself) {
    Log log;
    auto top = std::make_unique<ToyScreen>("top", log);
    Screen* topScreen = top.get();
    NavigationController filled(std::make_unique<ToyScreen>("root", log));
    filled.push(std::move(top));
    EXPECT_EQ(&visibleControllerOrSelf(filled), topScreen);

    // With nothing on its stack the controller has no visible screen, so it answers itself; the
    // reference it returns always needs a target.
    NavigationController empty;
    EXPECT_EQ(&visibleControllerOrSelf(empty), &empty);

    ToyScreen plain("plain", log);
    EXPECT_EQ(&visibleControllerOrSelf(plain), &plain);
}

struct GeometryCase {
    const char* name;
    QRect anchor;
    PopoverArrow arrow;
    // Judges one relation between the finished panel and its anchor. Size and staying inside are
    // checked for all cases in the loop.
    std::function<bool(QRect panel, QRect anchor)> holds;
};

TEST(PopoverGeometryTest, panelHangsOffTheAnchorOnTheArrowsSideAndStaysInside) {
    const QSize area(1000, 800);
    const QSize content(200, 100);
    // The arrow points at the anchor, so Up puts the panel below it. QRect edges are inclusive: an
    // anchor at y 300 and 20 high ends at 319, and the panel starts at 320. With Any, the anchor
    // at 750 would need rows 770 to 869 below it, past the last row 799, so the panel goes above
    // and ends at 749. At the right edge, a centred panel would overrun 999 and is moved left
    // until it ends there.
    const GeometryCase cases[] = {
        {"up: below", {400, 300, 40, 20}, PopoverArrow::Up, [](QRect p, QRect a) { return p.top() == a.bottom() + 1; }},
        {"down: above",
         {400, 300, 40, 20},
         PopoverArrow::Down,
         [](QRect p, QRect a) { return p.bottom() == a.top() - 1; }},
        {"left: to the right",
         {400, 300, 40, 20},
         PopoverArrow::Left,
         [](QRect p, QRect a) { return p.left() == a.right() + 1; }},
        {"right: to the left",
         {400, 300, 40, 20},
         PopoverArrow::Right,
         [](QRect p, QRect a) { return p.right() == a.left() - 1; }},
        {"any: below when it fits",
         {400, 300, 40, 20},
         PopoverArrow::Any,
         [](QRect p, QRect a) { return p.top() == a.bottom() + 1; }},
        {"any: above near the bottom",
         {400, 750, 40, 20},
         PopoverArrow::Any,
         [](QRect p, QRect a) { return p.bottom() == a.top() - 1; }},
        {"centred on the anchor",
         {400, 300, 40, 20},
         PopoverArrow::Up,
         [](QRect p, QRect a) { return std::abs(p.center().x() - a.center().x()) <= 1; }},
        {"pushed in from the edge",
         {980, 300, 20, 20},
         PopoverArrow::Up,
         [](QRect p, QRect) { return p.right() == 999; }},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect panel = popoverGeometry(c.anchor, content, area, c.arrow);
        EXPECT_EQ(panel.size(), content);
        EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(panel));
        EXPECT_TRUE(c.holds(panel, c.anchor));
    }
    // Content wider than the area cannot be moved into place, so it is narrowed to the area's
    // width of 1000.
    EXPECT_EQ(popoverGeometry({10, 10, 5, 5}, {2000, 100}, area, PopoverArrow::Up).width(), 1000);
}

// --- Dismissal in the program's window ---

// The window as the program builds it: the main navigation controller, with
// the reading toy first, presented over a start-up screen.
class NavigatorInTheProgramsWindowTest : public ::testing::Test {
public:
    NavigatorInTheProgramsWindowTest() {
        // The first pair fixes the list's element type; the plain braces after it are converted to
        // that type.
        for (const auto& [scene, name] : {std::pair{SceneIds::bookCollectionViewController, "books"},
                                          {SceneIds::chapterCollectionViewController, "chapters"},
                                          {SceneIds::annotationViewController, "popup"},
                                          {SceneIds::settingsViewController, "settings"},
                                          {SceneIds::searchResultsViewController, "results"}}) {
            // The factory keeps a string of its own, because the loop's variables are gone by the
            // time a scene is made.
            program.registry.registerScene(scene, [this, name = std::string(name)] {
                auto screen = std::make_unique<ToyScreen>(name, log);
                made[name] = screen.get();
                return screen;
            });
        }
        auto reading = std::make_unique<ToyScreen>("reading", log);
        readingScreen = reading.get();
        program.presentMain(std::move(reading));
        program.window.show();
    }

    Navigator& navigator() { return program.navigator; }
    ToyScreen& toy(const std::string& name) { return *made.at(name); }

    // Stands before the program's window, so it outlives the toys there that write to it.
    Log log;
    ProgramWindow program;
    ToyScreen* readingScreen = nullptr;
    std::map<std::string, ToyScreen*> made;
};

// Dismissing a screen closes what it presented; a screen that presented
// nothing is closed itself only when a presentation brought it in, never
// because it stands on the main screen's stack.
TEST_F(NavigatorInTheProgramsWindowTest, dismissClosesWhatAScreenPresentedElseThePresentationThatBroughtItIn) {
    struct Case {
        const char* what;
        // Opens screens from the reading screen; answers the one dismissed.
        std::function<Screen&(NavigatorInTheProgramsWindowTest&)> open;
        // What dismiss must answer: false means that it found nothing to close and left the screen
        // in place.
        bool dismissed;
        // What is on top afterwards.
        std::string top;
        std::size_t presentations;
    };
    // The main controller counts as a presentation in this window, so the counts are measured from
    // this value and not from zero.
    const std::size_t mainAlone = ProgramWindow::kMainScreenAlone;
    const Case cases[] = {
        {"a screen pushed onto the main screen",
         [](NavigatorInTheProgramsWindowTest& run) -> Screen& {
             // settings presented nothing and was pushed, not presented, so dismissing it does
             // nothing and it stays on top.
             run.navigator().performSegue(Constants::settingsSegue, *run.readingScreen);
             return run.toy("settings");
         },
         false, "settings", mainAlone},
        {"the reading screen with a popover",
         [](NavigatorInTheProgramsWindowTest& run) -> Screen& {
             // The reading screen is the presenter here: its popover closes and it stays itself.
             run.navigator().performSegue(Constants::annotationSegue, *run.readingScreen);
             return *run.readingScreen;
         },
         true, "reading", mainAlone},
        {"the first screen of a presented navigation controller",
         [](NavigatorInTheProgramsWindowTest& run) -> Screen& {
             // books is the first screen of the controller that the segue presented, so dismissing
             // books closes that controller.
             run.navigator().performSegue(Constants::selectBookSegue, *run.readingScreen);
             return run.toy("books");
         },
         true, "reading", mainAlone},
        {"a screen pushed onto a presented navigation controller",
         [](NavigatorInTheProgramsWindowTest& run) -> Screen& {
             run.navigator().performSegue(Constants::selectBookSegue, *run.readingScreen);
             run.navigator().push(run.navigator().instantiate(SceneIds::chapterCollectionViewController),
                                  run.toy("books"));
             // chapters sits in the popover but came by a push, so dismissing it is refused and
             // the popover stays open.
             return run.toy("chapters");
         },
         false, "chapters", mainAlone + 1},
        {"the navigation controller of that pushed screen",
         [](NavigatorInTheProgramsWindowTest& run) -> Screen& {
             run.navigator().performSegue(Constants::selectBookSegue, *run.readingScreen);
             run.navigator().push(run.navigator().instantiate(SceneIds::chapterCollectionViewController),
                                  run.toy("books"));
             // The same screens as in the case before, but the call names the controller that was
             // presented, and this time the popover closes.
             return navigationControllerOrSelf(run.toy("chapters"));
         },
         true, "reading", mainAlone},
        {"a screen presented over the whole window",
         [](NavigatorInTheProgramsWindowTest& run) -> Screen& {
             run.navigator().presentModal(run.navigator().instantiate(SceneIds::searchResultsViewController),
                                          *run.readingScreen);
             return run.toy("results");
         },
         true, "reading", mainAlone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen& dismissed = c.open(*this);
        EXPECT_EQ(navigator().dismiss(dismissed), c.dismissed);
        // The reading screen was not made by the registry and is missing from made, so it is
        // compared through its own pointer.
        EXPECT_EQ(navigator().topScreen(), c.top == "reading" ? static_cast<Screen*>(readingScreen) : &toy(c.top));
        EXPECT_EQ(navigator().presentationCount(), c.presentations);
        // Back to the reading screen alone for the next case.
        if (navigator().presentationCount() > mainAlone) {
            // Needed after the case that leaves its popover open. Dismissing through the presenter
            // closes it together with the pushed screen inside.
            navigator().dismiss(*readingScreen);
        }
        // Takes settings off again after the first case. In the other cases only the reading
        // screen is left, the pop does nothing, and its answer is ignored.
        navigator().pop(*readingScreen);
        // Deletes the closed screens now, so none is left in the window when the next case begins.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
} // namespace vellumry::screens::testing
