#include "app/screens/shell/AppWindow.h"

#include "QtTestLoop.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/fakes/FakeFontRegistry.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtReachability.h"
#include "app/screens/shell/StartupErrorScreen.h"
#include "app/screens/shell/StartupViewController.h"
#include "FakePlatform.h"
#include "app/services/AppContext.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

using vellumry::shell::AppWindow;

// The window over an edition, started as the program starts it.
struct WindowRig {
    explicit WindowRig(const std::filesystem::path& assets)
        : settings(loop), rest(loop, settings, fonts, reachability, assets), context(rest.platform()),
          window(context.scripture(), loop) {
        QObject::connect(&window, &AppWindow::startFinished, [this](bool shown) { pageShown = shown; });
        window.show();
    }

    bool finish() {
        return vellumry::test::runUntil([this] { return pageShown.has_value(); });
    }

    vellumry::platform::QtMainLoop loop;
    vellumry::platform::MemorySettingsStore settings;
    vellumry::platform::FakeFontRegistry fonts;
    vellumry::platform::QtReachability reachability;
    vellumry::services::testing::FakePlatformAround rest;
    vellumry::services::AppContext context;
    AppWindow window;
    std::optional<bool> pageShown;
};

TEST(AppWindowTest, StartsOnTheSampleEditionsFirstChapter) {
    WindowRig rig(VELLUMRY_SAMPLE_ASSETS);
    EXPECT_TRUE(rig.window.startupScreen()->activityIndicatorVisible());

    ASSERT_TRUE(rig.finish());
    EXPECT_TRUE(*rig.pageShown);
    EXPECT_FALSE(rig.window.startFailure());
    EXPECT_NE(rig.window.currentScreen(), rig.window.startupScreen());
}

TEST(AppWindowTest, AnEditionThatCannotOpenEndsOnTheErrorScreen) {
    vellumry::test::TemporaryFolder empty;
    WindowRig rig(empty.path());

    ASSERT_TRUE(rig.finish());
    EXPECT_FALSE(*rig.pageShown);
    ASSERT_TRUE(rig.window.startFailure());
    auto* error = qobject_cast<vellumry::shell::StartupErrorScreen*>(rig.window.currentScreen());
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->message().contains(QString::fromStdString(empty.path().string())));
}

} // namespace
