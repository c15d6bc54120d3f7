#pragma once

// The program's window over an edition, on Qt's own loop and the real web
// engine, started as the program starts it; the reader's stored choices in
// memory, to be set before the start.
#include "FakePlatform.h"
#include "QtTestLoop.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/fakes/FakeFontRegistry.h"
#include "app/platform/qt/QtMainLoop.h"
#include "app/platform/qt/QtReachability.h"
#include "app/screens/shell/AppWindow.h"
#include "app/services/AppContext.h"

#include <QApplication>

#include <filesystem>
#include <optional>

namespace vellumry::shell::testing {

struct WindowRig {
    explicit WindowRig(const std::filesystem::path& assets)
        : settings(loop), rest(loop, settings, fonts, reachability, assets), context(rest.platform()), window(context) {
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
    platform::MemorySettingsStore settings;
    platform::FakeFontRegistry fonts;
    platform::QtReachability reachability;
    services::testing::FakePlatformAround rest;
    services::AppContext context;
    AppWindow window;
    std::optional<bool> pageShown;
    std::size_t presentationsAtFinish = 0;
};

} // namespace vellumry::shell::testing
