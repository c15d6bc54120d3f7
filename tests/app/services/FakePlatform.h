#pragma once

#include "app/platform/FakeAudioPlayer.h"
#include "app/platform/FakeDownloader.h"
#include "app/platform/FakeFontRegistry.h"
#include "app/platform/FakeMainLoop.h"
#include "app/platform/FakeWebViewFactory.h"
#include "app/platform/Folders.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/Reachability.h"
#include "app/services/AppContext.h"

#include <filesystem>

namespace vellumry::services::testing {

// The platform's fakes for one test, over the given assets folder (the data
// and configuration folders are not used by the context itself).
class FakePlatform {
public:
    explicit FakePlatform(const std::filesystem::path& assets) : folders(assets, {}, {}) {}

    AppContext::Platform platform() {
        return {loop, prefs, fonts, audioPlayer, downloader, folders, reachability, webViews};
    }

    platform::FakeMainLoop loop;
    platform::MemorySettingsStore prefs{loop};
    platform::FakeFontRegistry fonts;
    platform::FakeAudioPlayer audioPlayer{loop, 1000};
    platform::FakeDownloader downloader{loop};
    platform::Folders folders;
    platform::FakeReachability reachability;
    platform::FakeWebViewFactory webViews{loop};
};

} // namespace vellumry::services::testing
