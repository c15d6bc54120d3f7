#pragma once

// One run of the application for a family of screens: its context over an
// edition, and the program's window with a stand-in reading screen of type
// `Root` as the main screen, which the family's screens return to. The run's
// maker opens the edition and registers the family's scenes, then shows the
// window.
#include "ProgramWindow.h"
#include "app/services/AppContext.h"

#include <memory>

namespace vellumry::screens::testing {

template <typename Root>
struct StandInReadingRun {
    explicit StandInReadingRun(const services::AppContext::Platform& platform) : context(platform) {}

    void show() {
        program.presentMain(std::unique_ptr<Screen>(reading));
        window.show();
    }

    services::AppContext context;
    // After the context, so that the screens go first.
    ProgramWindow program;
    SceneRegistry& registry = program.registry;
    QStackedWidget& window = program.window;
    Navigator& navigator = program.navigator;
    // Owned by the window once shown.
    Root* reading = new Root;
};

} // namespace vellumry::screens::testing
