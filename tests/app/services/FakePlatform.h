#pragma once

#include "app/platform/Folders.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/Reachability.h"
#include "app/platform/fakes/FakeAnimator.h"
#include "app/platform/fakes/FakeAudioPlayer.h"
#include "app/platform/fakes/FakeAudioService.h"
#include "app/platform/fakes/FakeDownloader.h"
#include "app/platform/fakes/FakeFontRegistry.h"
#include "app/platform/fakes/FakeMainLoop.h"
#include "app/platform/fakes/FakeUrlOpener.h"
#include "app/platform/fakes/FakeWebViewFactory.h"
#include "app/services/AppContext.h"

#include <filesystem>
#include <optional>
#include <string>

namespace vellumry::services::testing {

// The platform's fakes for one test, over the given assets folder and, for
// the support folders of the reader's data, the given data folder (none by
// default).
class FakePlatform {
public:
    // With `dataReadOnly`, another run writes the data folder.
    explicit FakePlatform(const std::filesystem::path& assets, const std::filesystem::path& data = {},
                          const std::optional<std::string>& dataReadOnly = std::nullopt)
        : folders(assets, data, {}) {
        if (dataReadOnly) {
            folders.setDataReadOnly(*dataReadOnly);
        }
    }
    // Over the folders of an edition as the program makes them.
    explicit FakePlatform(platform::Folders editionFolders) : folders(std::move(editionFolders)) {}

    AppContext::Platform platform() {
        return {loop,     prefs,        fonts,    audioPlayer, backgroundAudioPlayer, downloader, folders, reachability,
                webViews, audioService, animator, urlOpener};
    }

    platform::FakeMainLoop loop;
    platform::MemorySettingsStore prefs{loop};
    platform::FakeFontRegistry fonts;
    platform::FakeAudioPlayer audioPlayer{loop, 1000};
    platform::FakeAudioPlayer backgroundAudioPlayer{loop, 1000};
    platform::FakeDownloader downloader{loop};
    platform::Folders folders;
    platform::FakeReachability reachability;
    platform::FakeWebViewFactory webViews{loop};
    platform::FakeAudioService audioService{loop};
    platform::FakeAnimator animator{loop};
    platform::FakeUrlOpener urlOpener;
};

// The remaining fakes around a test's own loop, settings store, fonts and
// reachability, over the given assets folder and the reader's data folder
// (none keeps no data).
class FakePlatformAround {
public:
    FakePlatformAround(platform::MainLoop& loop, platform::SettingsStore& prefs, platform::FontRegistry& fonts,
                       const platform::Reachability& reachability, const std::filesystem::path& assets,
                       const std::filesystem::path& data = {})
        : mLoop(loop), mPrefs(prefs), mFonts(fonts), mReachability(reachability), audioPlayer(loop, 1000),
          backgroundAudioPlayer(loop, 1000), downloader(loop), folders(assets, data, {}), webViews(loop),
          audioService(loop), animator(loop) {}

    AppContext::Platform platform() {
        return {mLoop,      mPrefs,   mFonts,        audioPlayer, backgroundAudioPlayer,
                downloader, folders,  mReachability, webViews,    audioService,
                animator,   urlOpener};
    }

private:
    platform::MainLoop& mLoop;
    platform::SettingsStore& mPrefs;
    platform::FontRegistry& mFonts;
    const platform::Reachability& mReachability;

public:
    platform::FakeAudioPlayer audioPlayer;
    platform::FakeAudioPlayer backgroundAudioPlayer;
    platform::FakeDownloader downloader;
    platform::Folders folders;
    platform::FakeWebViewFactory webViews;
    platform::FakeAudioService audioService;
    platform::FakeAnimator animator;
    platform::FakeUrlOpener urlOpener;
};

} // namespace vellumry::services::testing
