/*
 * Drives the layout screen from the reading screen's menu and checks what the choice leaves
 * behind: the layout in use, the saved preferences and the reader's book and chapter. Each test
 * builds its own run on a temporary copy of the sample edition, so saved values do not carry over.
 * A choice goes from the slide menu through the navigator to the layout screen, and OK leads back
 * to the same reading screen object. The tests settle the run after each such step, before they
 * look at the result.
 */
#include "FakePlatform.h"
#include "ProgramWindow.h"
#include "SampleEditionCopy.h"
#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/fakes/FakeAnimator.h"
#include "app/platform/fakes/FakeWebViewFactory.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/layouts/CommonLayoutViewController.h"
#include "app/screens/layouts/LayoutConfigViewController.h"
#include "app/screens/layouts/LayoutScenes.h"
#include "app/screens/layouts/LayoutTabBarViewController.h"
#include "app/screens/navigation/NavigationScenes.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/AppContext.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"
#include "support/TestData.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vellumry::reading {
namespace {

using Constants = model::Constants;

// The reading screen at John 3 as the main screen of the program's window,
// with the layout scenes registered.
struct LayoutRun {
    // The library is loaded first, because John's index comes from the loaded collection, and the
    // place is saved before the reading screen is presented, so that it opens there. The scenes
    // are registered before any menu entry asks for them.
    LayoutRun() : assets(services::testing::copySampleEdition(folder)), fakes(assets) {
        EXPECT_TRUE(context.scripture().loadLibrary().isOk());
        model::BookCollection& collection = *context.scripture().currentBookCollection();
        fakes.prefs.setInteger(Constants::bookNumberKey, collection.bookIndex("JHN"));
        fakes.prefs.setInteger(Constants::chapterNumberKey, 3);
        navigation::registerNavigationScenes(registry, context);
        layouts::registerLayoutScenes(registry, context);
        window.resize(1024, 768);
        program.presentMain(std::unique_ptr<screens::Screen>(reading));
        window.show();
        settle();
    }

    // Alternates between Qt's events and the fake loop, since work done in one can queue work in
    // the other. The deferred deletes are sent by hand at the end: processEvents does not deliver
    // them when no event loop is running.
    void settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            fakes.loop.runPending();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The order of the members matters: the constructor copies the edition into the folder and
    // builds the fakes on that copy. The program comes after the context, animator and web views,
    // so its screens are destroyed while these still exist.
    test::TemporaryFolder folder;
    std::filesystem::path assets;
    services::testing::FakePlatform fakes;
    services::AppContext context{fakes.platform()};
    platform::FakeAnimator animator{fakes.loop};
    platform::FakeWebViewFactory webViews{fakes.loop};
    screens::testing::ProgramWindow program;
    screens::SceneRegistry& registry = program.registry;
    QStackedWidget& window = program.window;
    screens::Navigator& navigator = program.navigator;
    // Owned by the program once the constructor has handed it to presentMain; from then on this is
    // only a way to reach it.
    ScriptureViewController* reading = new ScriptureViewController(context, {webViews, animator, nullptr});
};

TEST(ScriptureViewLayoutTest, theMenusLayoutEntryOpensTheLayoutScreenAndOkShowsTwoPanesInPlace) {
    LayoutRun run;
    const int john = run.context.scripture().currentBookCollection()->bookIndex("JHN");
    ASSERT_EQ(run.reading->place().bookNumber(), john);
    ASSERT_EQ(run.reading->place().chapterNumber(), 3);
    // Kept only to compare addresses after the layout change; the page behind it may be gone by
    // then.
    const ScripturePageViewController* before = run.reading->currentPage();
    ASSERT_NE(before, nullptr);

    run.reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::layoutSegue));
    run.settle();
    auto* config = dynamic_cast<layouts::LayoutConfigViewController*>(run.navigator.topScreen());
    ASSERT_NE(config, nullptr);
    config->tabVC()->setSelectedIndex(config->twoPaneIndex());
    QTest::mouseClick(config->okButton(), Qt::LeftButton);
    run.settle();

    EXPECT_EQ(run.navigator.topScreen(), run.reading);
    EXPECT_EQ(run.fakes.prefs.text(Constants::lastLayoutKey), std::string(Constants::layoutTwo));
    EXPECT_EQ(run.fakes.prefs.text("splitID1"), std::string("C01"));
    EXPECT_EQ(run.fakes.prefs.text("splitID2"), std::string("C02"));
    EXPECT_EQ(run.reading->place().bookNumber(), john);
    EXPECT_EQ(run.reading->place().chapterNumber(), 3);
    // Place and screen stay the same, but the page is a new one.
    EXPECT_NE(run.reading->currentPage(), before);
    ASSERT_NE(run.reading->place().shownPane2Book(), nullptr);
    EXPECT_EQ(run.reading->place().shownPane2Book()->bookId(), "JHN");
    EXPECT_TRUE(run.context.scripture().isTwoPaneLayout());
}

TEST(ScriptureViewLayoutTest, backToOnePaneOfTheSecondCollectionShowsItAtTheSameChapter) {
    LayoutRun run;
    run.reading->slideMenuDriver().slideMenuItemSelected(std::string(Constants::layoutSegue));
    run.settle();
    auto* config = dynamic_cast<layouts::LayoutConfigViewController*>(run.navigator.topScreen());
    ASSERT_NE(config, nullptr);
    config->tabVC()->setSelectedIndex(config->singlePaneIndex());
    auto* single = dynamic_cast<layouts::CommonLayoutViewController*>(config->tabVC()->selectedViewController());
    ASSERT_NE(single, nullptr);
    single->selectBookCollection(0, "C02");
    config->okButtonPressed();
    run.settle();

    model::BookCollection* shown = run.context.scripture().currentBookCollection();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->id(), "C02");
    // A book index belongs to its collection, so John is looked up again in the collection now
    // shown.
    EXPECT_EQ(run.reading->place().bookNumber(), shown->bookIndex("JHN"));
    EXPECT_EQ(run.reading->place().chapterNumber(), 3);
    EXPECT_EQ(run.reading->place().shownPane2Book(), nullptr);
    EXPECT_EQ(run.fakes.prefs.text("book-collection"), std::string("C02"));
}

} // namespace
} // namespace vellumry::reading
