#pragma once

#include "FakePlatform.h"
#include "FakeReadingScreen.h"
#include "SampleSettings.h"
#include "StandInReadingRun.h"
#include "app/platform/fakes/FakeIdleInhibitor.h"
#include "app/platform/fakes/FakeUrlOpener.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/settings/SettingsScenes.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "support/TestData.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vellumry::settings::testing {

// One run of the application over a copy of the sample edition that offers
// settings: the edition loaded and its settings built, the program's window
// with a stand-in reading screen as the main screen, and the settings
// family's scenes. The stored values survive a new run.
class SettingsScreensFixture : public ::testing::Test {
protected:
    struct Run : screens::testing::StandInReadingRun<FakeReadingScreen> {
        explicit Run(SettingsScreensFixture& fixture) : StandInReadingRun(fixture.platform.platform()) {
            context.setIdleInhibitor(fixture.idleInhibitor);
            Result loaded = context.scripture().loadLibrary();
            EXPECT_TRUE(loaded.isOk()) << loaded.describe();
            fixture.beforeSettings(context.scripture().loadedLibrary()->getConfig());
            context.scripture().loadSettings({"en"});
            context.scripture().createDisplayWriter();
            registerSettingsScenes(registry, context, *fixture.webViews, fixture.urlOpener, {"2.4", "117"});
            show();
        }
    };

    SettingsScreensFixture() { services::testing::addSampleSettings(assets); }

    // A fresh start over the same stored values.
    Run& start() {
        run.reset();
        run = std::make_unique<Run>(*this);
        return *run;
    }
    // Runs between loading the edition and building its settings.
    virtual void beforeSettings(ALSConfig& /*config*/) {}

    services::Scripture& scripture() { return run->context.scripture(); }
    ALSConfig& config() { return scripture().loadedLibrary()->getConfig(); }
    screens::Navigator& navigator() { return run->navigator; }
    FakeReadingScreen& reading() { return *run->reading; }

    // Opens a screen as its segue from the reading screen does; the screen
    // shown (inside its navigation controller, when the segue wraps it).
    template <typename ScreenClass>
    ScreenClass& openFromReading(std::string_view segue) {
        EXPECT_TRUE(navigator().performSegue(segue, reading())) << segue;
        auto* shown = dynamic_cast<ScreenClass*>(navigator().topScreen());
        EXPECT_NE(shown, nullptr) << segue;
        return *shown;
    }

    static void clickRow(QListWidget& list, QListWidgetItem* item) {
        ASSERT_NE(item, nullptr);
        list.scrollToItem(item);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
    }

    test::TemporaryFolder temporary;
    std::filesystem::path assets = services::testing::copySampleEdition(temporary);
    services::testing::FakePlatform platform{assets};
    platform::FakeIdleInhibitor idleInhibitor;
    platform::FakeUrlOpener urlOpener;
    // What the screens make their web views with: scripted ones unless a
    // test sets its own before it starts.
    platform::WebViewFactory* webViews = &platform.webViews;
    std::unique_ptr<Run> run;
};

} // namespace vellumry::settings::testing
