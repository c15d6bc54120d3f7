/*
 * Checks what the reading screen's slide menu does: which screen each entry opens, how the menu
 * slides in and out, and what sharing the app hands to the mail program. Choices go through the
 * slide menu driver, mostly by a direct call and in places by a real click or key, and the
 * navigator's records and top screen show the outcome. Animations run on the fake loop's virtual
 * time, so a test moves the clock itself and can look at the menu halfway through a slide. Opened
 * addresses end in a fake opener, which keeps them for the test to read.
 */
#include "FakePlatform.h"
#include "InterfaceDirection.h"
#include "ProgramWindow.h"
#include "SampleEditionCopy.h"
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/fakes/FakeAnimator.h"
#include "app/platform/fakes/FakeUrlOpener.h"
#include "app/platform/fakes/FakeWebViewFactory.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/layouts/LayoutScenes.h"
#include "app/screens/navigation/NavigationScenes.h"
#include "app/screens/navigation/SlideMenuCells.h"
#include "app/screens/navigation/SlideMenuViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/reading/ShareAppDialog.h"
#include "app/screens/settings/AboutViewController.h"
#include "app/screens/settings/SettingsScenes.h"
#include "app/screens/settings/SettingsViewController.h"
#include "app/screens/settings/TextSizeViewController.h"
#include "app/services/AppContext.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"
#include "common/config/ALCFeatures.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "support/TestData.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vellumry::reading {
namespace {

using Constants = model::Constants;
using namespace std::chrono_literals;

// The reading screen at John 1 as the main screen of the program's window,
// with the pickers, layout and settings scenes registered, and (when asked)
// stand-ins for the history and annotation list scenes, which record the
// scene they stand for.
struct MenuRun {
    // The edition is copied and loaded before the place is saved, because the book is stored as an
    // index into the loaded collection. The saved place and the registered scenes must both be
    // there before the reading screen is presented.
    explicit MenuRun(bool withListScenes = false) : assets(services::testing::copySampleEdition(folder)), fakes(assets) {
        EXPECT_TRUE(context.scripture().loadLibrary().isOk());
        model::BookCollection& collection = *context.scripture().currentBookCollection();
        fakes.prefs.setInteger(Constants::bookNumberKey, collection.bookIndex("JHN"));
        fakes.prefs.setInteger(Constants::chapterNumberKey, 1);
        navigation::registerNavigationScenes(registry, context);
        layouts::registerLayoutScenes(registry, context);
        settings::registerSettingsScenes(registry, context, webViews, urlOpener, settings::AppVersion{"1.0", ""});
        if (withListScenes) {
            for (const std::string_view scene : {Constants::historyViewControllerId, Constants::annotationListViewId}) {
                // An empty screen is enough here: the tests look only at the scene id and the
                // properties the navigator and the reading screen leave on it.
                registry.registerScene(scene, [] { return std::make_unique<screens::Screen>(); });
            }
        }
        window.resize(1024, 768);
        program.presentMain(std::unique_ptr<screens::Screen>(reading));
        window.show();
        settle();
    }

    // Several rounds, because an event can queue work on the fake loop and that work can post
    // further events.
    void settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            fakes.loop.runPending();
        }
    }

    // The menu exists from the time the reading screen is set up, even while it is hidden, so
    // tests may take it before it is first shown.
    navigation::SlideMenuViewController& menu() { return *reading->slideMenuDriver().slideMenu(); }

    // Built from top to bottom and destroyed in reverse: the folder must exist before the edition
    // is copied into it, and the program, which owns the reading screen, goes before the services
    // and fakes its screens refer to.
    test::TemporaryFolder folder;
    std::filesystem::path assets;
    services::testing::FakePlatform fakes;
    services::AppContext context{fakes.platform()};
    platform::FakeAnimator animator{fakes.loop};
    platform::FakeUrlOpener urlOpener;
    platform::FakeWebViewFactory webViews{fakes.loop};
    screens::testing::ProgramWindow program;
    screens::SceneRegistry& registry = program.registry;
    QStackedWidget& window = program.window;
    screens::Navigator& navigator = program.navigator;
    // Passes into the program's ownership through presentMain in the constructor, so nothing here
    // deletes it.
    ScriptureViewController* reading = new ScriptureViewController(context, {webViews, animator, &urlOpener});
};

TEST(ScriptureViewMenuTest, eachMenuActionShowsItsScreen) {
    struct Case {
        std::string actionId;
        std::string scene;    // the scene on top afterwards
        bool missing = false; // not registered: a recorded failure, and the reading screen stays
        std::string annotationType = {};
    };
    // The ids and scenes are spelled out rather than taken from Constants, so a changed constant
    // shows up as a failure here.
    const std::vector<Case> cases{
        {"SearchRequest", "SearchSelectViewController", true},
        {"historySegue", "HistoryViewController"},
        {"bookmarkListSegue", "AnnotationListView", false, "bookmark"},
        {"noteListSegue", "AnnotationListView", false, "note"},
        {"highlightListSegue", "AnnotationListView", false, "highlight"},
        {"layoutSegue", "LayoutConfigController"},
        {"settingsSeque", "SettingsViewController"},
        {"text size2", "TextSizeViewController"},
        {"about2", "AboutViewController"},
    };
    for (const Case& test : cases) {
        // A fresh run for each entry, so that no screen opened by an earlier one is still on top.
        MenuRun run(/*withListScenes=*/true);
        run.reading->slideMenuDriver().showSlideMenu();
        // Showing the menu leaves a record of its own; clearing here leaves only what the choice
        // itself causes.
        run.navigator.clearRecords();
        run.reading->slideMenuDriver().slideMenuItemSelected(test.actionId);
        run.settle();
        EXPECT_FALSE(run.reading->slideMenuDriver().isVisible()) << test.actionId;
        screens::Screen* top = run.navigator.topScreen();
        ASSERT_NE(top, nullptr) << test.actionId;
        if (test.missing) {
            EXPECT_EQ(top, run.reading) << test.actionId;
            // The last record is read next, so there has to be one.
            ASSERT_FALSE(run.navigator.records().empty()) << test.actionId;
            EXPECT_EQ(run.navigator.records().back().kind, screens::NavigationRecord::Kind::Failed);
            EXPECT_EQ(run.navigator.records().back().sceneId, test.scene);
            continue;
        }
        ASSERT_NE(top, run.reading) << test.actionId;
        EXPECT_EQ(top->sceneId(), test.scene) << test.actionId;
        // The bookmark, note and highlight entries all lead to the same scene, so only this
        // property tells them apart. A property that was never set reads as an empty text and
        // fails the comparison.
        if (!test.annotationType.empty()) {
            EXPECT_EQ(top->property("annotationType").toString().toStdString(), test.annotationType);
        }
    }
}

// Looks at the destination right after the choice, without settling: the segue is carried out, and
// the reading screen handed over, before slideMenuItemSelected returns.
TEST(ScriptureViewMenuTest, segueDestinationsAreHandedTheReadingScreen) {
    MenuRun run;
    run.reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::settingsSegue));
    EXPECT_TRUE(run.navigator.performed(Constants::settingsSegue));
    auto* settingsScreen = dynamic_cast<settings::SettingsViewController*>(run.navigator.topScreen());
    ASSERT_NE(settingsScreen, nullptr);
    EXPECT_EQ(settingsScreen->scriptureView(), run.reading);

    // A second run, so that the text size screen is opened from the reading screen and not from
    // above the settings.
    MenuRun second;
    second.reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::textSize2Segue));
    auto* textSize = dynamic_cast<settings::TextSizeViewController*>(second.navigator.topScreen());
    ASSERT_NE(textSize, nullptr);
    EXPECT_EQ(textSize->rootViewController(), second.reading);
}

TEST(ScriptureViewMenuTest, contentsAndTheEmptyIdStayOnTheReadingScreen) {
    MenuRun run;
    ASSERT_FALSE(run.reading->state().displayingContents);
    // Full screen ends with any choice.
    run.reading->screenModes().toggleFullScreen();
    run.reading->slideMenuDriver().showSlideMenu();
    run.navigator.clearRecords();
    // This choice opens nothing, yet it still closes the menu and brings back the navigation bar
    // that full screen had hidden.
    run.reading->slideMenuDriver().slideMenuItemSelected("");
    EXPECT_TRUE(run.navigator.records().empty());
    EXPECT_FALSE(run.reading->slideMenuDriver().isVisible());
    EXPECT_FALSE(run.reading->navigationController()->isNavigationBarHidden());
    EXPECT_EQ(run.navigator.topScreen(), run.reading);

    // The contents are a state of the reading screen and not a scene, so the navigator has nothing
    // to record.
    run.reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::displayContents));
    EXPECT_TRUE(run.navigator.records().empty());
    EXPECT_TRUE(run.reading->state().displayingContents);
    // The home button does the same from a chapter.
    run.reading->place().contentsTitlePressed();
    ASSERT_FALSE(run.reading->state().displayingContents);
    run.reading->slideMenuDriver().homeButtonPressed();
    EXPECT_TRUE(run.reading->state().displayingContents);
}

// Follows one full slide in each direction. With a duration of 300 ms, the menu is on its way at
// 150 ms and in place at 310 ms; on closing it is still on screen at 290 ms and hidden at 310 ms.
TEST(ScriptureViewMenuTest, theMenuSlidesInAndOutOnVirtualTime) {
    MenuRun run;
    navigation::SlideMenuViewController& menu = run.menu();
    EXPECT_TRUE(menu.isHidden());
    run.navigator.clearRecords();
    QTest::mouseClick(run.reading->barsDriver().menuButton(), Qt::LeftButton);
    const int width = run.window.width();
    using Kind = screens::NavigationRecord::Kind;
    EXPECT_EQ(run.navigator.overlays(), std::vector<QWidget*>{&menu});
    EXPECT_TRUE(run.reading->slideMenuDriver().isVisible());
    EXPECT_TRUE(menu.isVisible());
    // Nothing has advanced the clock yet, so the menu still stands one full window width to the
    // left, just out of sight.
    EXPECT_EQ(menu.geometry(), QRect(-width, 0, width, run.window.height()));
    run.fakes.loop.advance(150ms);
    EXPECT_GT(menu.x(), -width);
    EXPECT_LT(menu.x(), 0);
    run.fakes.loop.advance(160ms);
    EXPECT_EQ(menu.x(), 0);
    EXPECT_EQ(run.animator.requests().back().duration, 300ms);

    // A tap beside the rows closes it: not shown from the start, removed
    // when the slide ends.
    QTest::mouseClick(menu.emptySpaceView(), Qt::LeftButton);
    // The driver's answer changes as soon as closing starts, while the widget itself stays visible
    // until the slide is over. Code that asks about the menu has to choose between the two.
    EXPECT_FALSE(run.reading->slideMenuDriver().isVisible());
    run.fakes.loop.advance(290ms);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_LT(menu.x(), 0);
    run.fakes.loop.advance(20ms);
    EXPECT_TRUE(menu.isHidden());
    EXPECT_EQ(menu.x(), -width);
    // The navigator shows the menu and records it like its screens.
    EXPECT_TRUE(run.navigator.overlays().empty());
    // Compares the whole list, so a second overlay, a repeated dismissal or a stray screen change
    // would fail as well.
    EXPECT_EQ(run.navigator.records(), (std::vector<screens::NavigationRecord>{{Kind::Overlay, "", "SlideMenu"},
                                                                               {Kind::Dismiss, "", "SlideMenu"}}));
}

TEST(ScriptureViewMenuTest, rightToLeftTheMenuComesFromTheRight) {
    MenuRun run;
    // Set after the run was built, so a menu that already exists has to follow the new direction
    // when it is shown.
    const testing::InterfaceDirection rightToLeft(true);
    run.reading->slideMenuDriver().showSlideMenu();
    const int width = run.window.width();
    // The starting place is mirrored: plus one window width instead of minus one. The end of the
    // slide, at 0, is the same in both directions.
    EXPECT_EQ(run.menu().x(), width);
    run.fakes.loop.advance(310ms);
    EXPECT_EQ(run.menu().x(), 0);
    run.reading->slideMenuDriver().closeSlideMenu();
    run.fakes.loop.advance(310ms);
    EXPECT_EQ(run.menu().x(), width);
    EXPECT_TRUE(run.menu().isHidden());
}

TEST(ScriptureViewMenuTest, f9OpensTheMenuAndARowIsCarriedOut) {
    MenuRun run;
    // Keyboard focus takes effect only in the active window, so the window is activated and waited
    // for before the key is sent.
    QApplication::setActiveWindow(&run.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&run.window));
    run.reading->setFocus();
    QTest::keyClick(run.reading, Qt::Key_F9);
    EXPECT_TRUE(run.reading->slideMenuDriver().isVisible());
    run.fakes.loop.advance(310ms);

    const navigation::SlideMenuSections& sections = run.menu().sections();
    const std::vector<std::string>& last = sections.itemSelectedStrings.back();
    // The row is found by its id, not by a fixed number, so entries added before it do not break
    // the test. Its distance from the start of the section is the row: were it the third entry,
    // the click would go to row 2 of the last section.
    const auto textSize = std::find(last.begin(), last.end(), "text size2");
    ASSERT_NE(textSize, last.end());
    QTest::mouseClick(run.menu().cell(sections.numberOfSections() - 1, static_cast<int>(textSize - last.begin())),
                      Qt::LeftButton);
    EXPECT_FALSE(run.reading->slideMenuDriver().isVisible());
    EXPECT_TRUE(run.navigator.performed(Constants::textSize2Segue));
    // Closing is a slide of its own, so the clock has to move on once more before the menu is
    // hidden.
    run.fakes.loop.advance(310ms);
    EXPECT_TRUE(run.menu().isHidden());
}

TEST(ScriptureViewMenuTest, sharingOffersTheRecommendationAndTheStoreLink) {
    MenuRun run;
    ALCFeatures& features = run.context.scripture().loadedLibrary()->getConfig().getFeatures();
    // Set on the loaded library, from which the share text is built; the number reappears after
    // "id" in the store link below.
    features.setValue("share-apple-id", "123456");
    const std::string recommend =
        run.context.scripture().services()->texts().localizedString("Share_App_Link_Recommend");
    const auto [text, subject] = run.reading->slideMenuDriver().shareAppText();
    // The recommendation and the link are set apart by an empty line, and a further empty line
    // follows the link.
    EXPECT_EQ(text.toStdString(), recommend + "\n\nhttps://apps.apple.com/app/id123456\n\n");
    EXPECT_EQ(subject.toStdString(), run.context.scripture().loadedLibrary()->getAppName().value_or(""));

    run.reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::shareAppRequest));
    // The dialog is a child of the reading screen. It is still open when the choice returns, so
    // the test can go on and press its buttons.
    auto* dialog = run.reading->findChild<ShareAppDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->text(), text);
    QTest::mouseClick(dialog->mailButton(), Qt::LeftButton);
    // Exactly one address, which also makes the read of the first one valid.
    ASSERT_EQ(run.urlOpener.opened.size(), 1u);
    const std::string& address = run.urlOpener.opened.front();
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the address.
    EXPECT_EQ(address.rfind("mailto:?subject=", 0), 0u);
    // Line feeds and the link's characters are encoded: the text adds no header.
    EXPECT_EQ(address.find('\n'), std::string::npos);
    // In the link, each colon becomes %3A and each slash %2F, and the two line feeds after it
    // become %0A%0A.
    EXPECT_NE(address.find("https%3A%2F%2Fapps.apple.com%2Fapp%2Fid123456%0A%0A"), std::string::npos);
}

TEST(ScriptureViewMenuTest, theShareDialogIsRecordedAsAnOverlayUntilItCloses) {
    using Kind = screens::NavigationRecord::Kind;
    MenuRun run;
    run.navigator.clearRecords();
    run.reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::shareAppRequest));
    auto* dialog = run.reading->findChild<ShareAppDialog*>();
    ASSERT_NE(dialog, nullptr);
    const screens::NavigationRecord shown{Kind::Overlay, "", std::string(kShareDialogOverlay)};
    // Searched for rather than compared with the whole list: what matters is that the dialog is
    // recorded, not what else is.
    EXPECT_NE(std::ranges::find(run.navigator.records(), shown), run.navigator.records().end());
    const std::vector<QWidget*> overlays = run.navigator.overlays();
    EXPECT_NE(std::ranges::find(overlays, dialog), overlays.end());

    // Rejecting the dialog has to record the dismissal at once, as nothing is settled before the
    // check.
    dialog->reject();
    const screens::NavigationRecord gone{Kind::Dismiss, "", std::string(kShareDialogOverlay)};
    EXPECT_NE(std::ranges::find(run.navigator.records(), gone), run.navigator.records().end());
}

// In a mailto address an ampersand starts another field, so one left as it is in the text could
// add a recipient. Encoded, it stays part of the body: "&" becomes %26, "=" becomes %3D, and the
// carriage return and line feed become %0D%0A. The one bare ampersand left is the one that
// separates subject and body.
TEST(ScriptureViewMenuTest, theMailAddressCannotBeSteeredByTheText) {
    const QString address =
        ShareAppDialog::mailAddress(QStringLiteral("A & B"), QStringLiteral("x&cc=evil@example.org\r\nBcc: y"));
    EXPECT_EQ(address.toStdString(), "mailto:?subject=A%20%26%20B&body=x%26cc%3Devil%40example.org%0D%0ABcc%3A%20y");
}

} // namespace
} // namespace vellumry::reading
