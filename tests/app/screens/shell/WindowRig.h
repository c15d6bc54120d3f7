#pragma once

// The program's window over an edition, on Qt's own loop and the real web
// engine, started as the program starts it; the reader's stored choices in
// memory (or in a store the test makes), to be set before the start, and
// their annotations and history in the data folder when one is given.
#include "FakePlatform.h"
#include "QtTestLoop.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/fakes/FakeFontRegistry.h"
#include "app/platform/qt/PageProfile.h"
#include "app/platform/qt/QtAnimator.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtReachability.h"
#include "app/platform/qt/QtWebViewFactory.h"
#include "app/screens/shell/AppWindow.h"
#include "app/services/AppContext.h"

#include <QApplication>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace vellumry::shell::testing {

struct WindowRig {
    // Makes the store of the reader's choices, in place of one in memory.
    using SettingsMaker = std::function<std::unique_ptr<platform::MemorySettingsStore>(platform::MainLoop&)>;

    explicit WindowRig(const std::filesystem::path& assets, const SettingsMaker& makeSettings = {},
                       const std::filesystem::path& data = {})
        : ownSettings(makeSettings ? makeSettings(loop) : std::make_unique<platform::MemorySettingsStore>(loop)),
          settings(*ownSettings), rest(loop, settings, fonts, reachability, assets, data),
          context({loop, settings, fonts, rest.audioPlayer, rest.backgroundAudioPlayer, rest.downloader, rest.folders,
                   reachability, webViews, rest.audioService, animator, rest.urlOpener},
                  data.empty() ? std::filesystem::path() : data / "Annotations"),
          window(context) {
        QObject::connect(&window, &AppWindow::startFinished, [this](bool shown) {
            pageShown = shown;
            presentationsAtFinish = window.navigator().presentationCount();
        });
    }

    // Shows the window, the active one, which starts the program.
    void show() {
        window.show();
        QApplication::setActiveWindow(&window);
    }

    // Runs until start-up has ended; answers whether it did.
    bool finish() {
        return test::runUntil([this] { return pageShown.has_value(); });
    }

    platform::QtMainLoop loop;
    std::unique_ptr<platform::MemorySettingsStore> ownSettings;
    platform::MemorySettingsStore& settings;
    platform::FakeFontRegistry fonts;
    platform::QtReachability reachability;
    services::testing::FakePlatformAround rest;
    // The pages on the real web engine, their motions on Qt's animations.
    platform::PageProfile profile;
    platform::QtWebViewFactory webViews{loop, profile};
    platform::QtAnimator animator;
    services::AppContext context;
    AppWindow window;
    std::optional<bool> pageShown;
    std::size_t presentationsAtFinish = 0;
};

} // namespace vellumry::shell::testing
