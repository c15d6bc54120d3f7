#pragma once

// One run of the application for a family of screens: its context over an
// edition, and a window whose root is a navigation controller over a
// stand-in reading screen of type `Root`, which the family's screens return
// to. The run's maker opens the edition and registers the family's scenes,
// then shows the window.
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/services/AppContext.h"

#include <QStackedWidget>

#include <memory>

namespace vellumry::screens::testing {

template <typename Root>
struct StandInReadingRun {
    explicit StandInReadingRun(const services::AppContext::Platform& platform) : context(platform) {}

    void show() {
        window.resize(1024, 768);
        navigator.setRoot(std::make_unique<NavigationController>(std::unique_ptr<Screen>(reading)));
        window.show();
    }

    services::AppContext context;
    SceneRegistry registry;
    QStackedWidget window;
    Navigator navigator{window, registry};
    // Owned by the window once shown.
    Root* reading = new Root;
};

} // namespace vellumry::screens::testing
