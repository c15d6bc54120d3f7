#include "app/screens/shell/AppWindow.h"

#include "QtTestLoop.h"
#include "SampleEditionCopy.h"
#include "WindowRig.h"
#include "app/platform/qt/JsonFileSettingsStore.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/shell/StartupErrorScreen.h"
#include "app/screens/shell/DataSaveAlerts.h"
#include "app/screens/shell/StartupViewController.h"
#include "app/services/AppContext.h"
#include "support/TestData.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

using vellumry::shell::testing::WindowRig;

TEST(AppWindowTest, StartsOnTheSampleEditionsFirstChapter) {
    WindowRig rig(VELLUMRY_SAMPLE_ASSETS);
    rig.show();
    EXPECT_TRUE(rig.window.startupScreen()->activityIndicatorVisible());

    ASSERT_TRUE(rig.finish());
    EXPECT_TRUE(*rig.pageShown);
    EXPECT_FALSE(rig.window.startFailure());
    // The start-up screen presented the main navigation controller, whose
    // root shows the page. The page loads behind the start-up screen during
    // the splash wait; start-up ends only once it is presented too.
    EXPECT_EQ(rig.presentationsAtFinish, 1u);
    EXPECT_EQ(rig.window.navigator().presentationCount(), 1u);
    EXPECT_NE(rig.window.currentScreen(), rig.window.startupScreen());

    // A first launch shows the edition's contents screen, with John 1 (the
    // start chapter) behind it; the contents title leads to the chapter.
    auto* reading = qobject_cast<vellumry::reading::ScriptureViewController*>(rig.window.currentScreen());
    ASSERT_NE(reading, nullptr);
    auto* contents = dynamic_cast<vellumry::reading::ScripturePageViewController*>(reading->pager()->currentPage());
    ASSERT_NE(contents, nullptr);
    EXPECT_TRUE(contents->webViewLoaded());
    EXPECT_EQ(contents->bookNumber(), -1);
    reading->place().contentsTitlePressed();

    // The chapter shows as a chapter page in the pager, whose next chapter
    // is made ahead and loads too, so that a turn shows it loaded.
    vellumry::reading::ScripturePageViewController* page = reading->currentPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(
        vellumry::test::runUntil([&] { return reading->pager()->currentPage() == page && page->webViewLoaded(); }));
    EXPECT_EQ(page->chapterNumber(), 1);
    EXPECT_EQ(reading->barsDriver().bookButton()->text(), QStringLiteral("John \u25BE"));
    vellumry::reading::ScripturePageViewController* next = nullptr;
    EXPECT_TRUE(vellumry::test::runUntil([&] {
        next = dynamic_cast<vellumry::reading::ScripturePageViewController*>(reading->pager()->pageAfter());
        return next != nullptr && next->webViewLoaded();
    }));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->chapterNumber(), 2);
    ASSERT_TRUE(reading->paging().turnToNextChapter());
    EXPECT_EQ(reading->pager()->currentPage(), next);
    EXPECT_EQ(reading->place().chapterNumber(), 2);
}

// The test launch argument "TestDefaults" switches the contents menu off for
// the run: the first start opens on the start chapter instead.
TEST(AppWindowTest, withTheContentsMenuOffAFirstStartOpensOnTheStartChapter) {
    WindowRig rig(VELLUMRY_SAMPLE_ASSETS);
    rig.context.setContentsMenuEnabled(false);
    rig.show();
    ASSERT_TRUE(rig.finish());
    EXPECT_TRUE(*rig.pageShown);
    auto* reading = qobject_cast<vellumry::reading::ScriptureViewController*>(rig.window.currentScreen());
    ASSERT_NE(reading, nullptr);
    EXPECT_FALSE(reading->state().displayingContents);
    auto* page = dynamic_cast<vellumry::reading::ScripturePageViewController*>(reading->pager()->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->chapterNumber(), 1);
    EXPECT_EQ(reading->barsDriver().bookButton()->text(), QStringLiteral("John \u25BE"));
}

// A settings file that is a FIFO, which would keep the start waiting for
// ever: the window opens on the defaults (a first start, on the contents),
// an alert names the file and says why, and the FIFO stays as it is.
TEST(AppWindowTest, aSettingsFileThatIsAFifoOpensOnTheDefaultsAndSaysWhy) {
    const vellumry::test::TemporaryFolder config;
    const std::filesystem::path file = config.path() / "settings.json";
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    WindowRig rig(VELLUMRY_SAMPLE_ASSETS, [&file](vellumry::platform::MainLoop& loop) {
        return std::make_unique<vellumry::platform::JsonFileSettingsStore>(loop, file);
    });
    rig.show();
    ASSERT_TRUE(rig.finish());
    EXPECT_TRUE(*rig.pageShown);
    auto* reading = qobject_cast<vellumry::reading::ScriptureViewController*>(rig.window.currentScreen());
    ASSERT_NE(reading, nullptr);
    EXPECT_TRUE(reading->state().displayingContents);

    const vellumry::screens::alerts::AlertController* alert = rig.window.dataSaveAlerts().shownAlert();
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(alert->message().has_value());
    EXPECT_EQ(alert->message()->toStdString(),
              "Your settings cannot be read or saved (" + file.string() +
                  ": it is a FIFO, not a file), so they start from their defaults. Your changes stay in this window "
                  "only, and what is there is left as it is.");
    EXPECT_TRUE(alert->isVisible());
    EXPECT_TRUE(std::filesystem::is_fifo(file));
}

struct BrokenEdition {
    const char* name;
    // Damages a copy of the sample edition.
    void (*damage)(const std::filesystem::path& assets);
    // What the reason names.
    const char* named;
};

class AppWindowBrokenEditionTest : public testing::TestWithParam<BrokenEdition> {};

TEST_P(AppWindowBrokenEditionTest, EndsOnTheErrorScreenWithTheReason) {
    vellumry::test::TemporaryFolder temporary;
    const std::filesystem::path assets = vellumry::services::testing::copySampleEdition(temporary);
    GetParam().damage(assets);
    WindowRig rig(assets);
    rig.show();

    ASSERT_TRUE(rig.finish());
    EXPECT_FALSE(*rig.pageShown);
    ASSERT_TRUE(rig.window.startFailure());
    EXPECT_NE(rig.window.startFailure()->find(GetParam().named), std::string::npos) << *rig.window.startFailure();
    auto* error = qobject_cast<vellumry::shell::StartupErrorScreen*>(rig.window.currentScreen());
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->message().contains(QStringLiteral("in %1.").arg(QString::fromStdString(assets.string()))))
        << error->message().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Start, AppWindowBrokenEditionTest,
                         testing::Values(BrokenEdition{"NoConfig",
                                                       [](const std::filesystem::path& assets) {
                                                           std::filesystem::remove(assets / "Config.xml");
                                                       },
                                                       "Config.xml"},
                                         BrokenEdition{"DamagedConfig",
                                                       [](const std::filesystem::path& assets) {
                                                           std::ofstream(assets / "Config.xml", std::ios::trunc)
                                                               << "<app-definition><books>";
                                                       },
                                                       "Config.xml"},
                                         BrokenEdition{"NoBooks",
                                                       [](const std::filesystem::path& assets) {
                                                           for (const auto& entry :
                                                                std::filesystem::directory_iterator(assets)) {
                                                               if (entry.path().extension() == ".usfm" ||
                                                                   entry.path().extension() == ".sfm") {
                                                                   std::filesystem::remove(entry.path());
                                                               }
                                                           }
                                                       },
                                                       "usfm"}),
                         [](const testing::TestParamInfo<BrokenEdition>& caseInfo) { return caseInfo.param.name; });

} // namespace
