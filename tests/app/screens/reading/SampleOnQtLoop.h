#pragma once

// The application's context over the sample edition on Qt's own main loop,
// for the tests that run the real web engine: settings in memory, fonts and
// network faked. The test opens the edition, once its settings are in place.
#include "FakePlatform.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/services/AppContext.h"

namespace vellumry::reading::testing {

struct SampleOnQtLoop {
    platform::QtMainLoop loop;
    platform::MemorySettingsStore prefs{loop};
    platform::FakeFontRegistry fonts;
    platform::FakeReachability reachability;
    services::testing::FakePlatformAround contextPlatform{loop, prefs, fonts, reachability, VELLUMRY_SAMPLE_ASSETS};
    services::AppContext context{contextPlatform.platform()};
};

} // namespace vellumry::reading::testing
