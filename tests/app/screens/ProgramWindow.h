#pragma once

// The window as the program builds it (AppWindow): a start-up screen as the
// navigator's root, over which the main screen, a navigation controller
// whose first screen is the reading screen, is presented modally. Screens
// tested here meet what they meet in the program: a reading screen that is
// itself presented, popovers and pushes over it, dismissals among them.
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/framework/Screen.h"

#include <QStackedWidget>

#include <cstddef>
#include <memory>

namespace vellumry::screens::testing {

struct ProgramWindow {
    // The presentations while nothing is presented over the main screen:
    // its own.
    static constexpr std::size_t kMainScreenAlone = 1;

    ProgramWindow() {
        window.resize(1024, 768);
        auto startup = std::make_unique<Screen>();
        startupScreen = startup.get();
        navigator.setRoot(std::move(startup));
    }

    // Presents the reading screen inside the main navigation controller, as
    // start-up does; the window owns it from then on.
    void presentMain(std::unique_ptr<Screen> reading) {
        auto made = std::make_unique<NavigationController>(std::move(reading));
        main = made.get();
        navigator.presentModal(std::move(made), *startupScreen);
    }

    SceneRegistry registry;
    QStackedWidget window;
    Navigator navigator{window, registry};
    // Owned by the window.
    Screen* startupScreen = nullptr;
    NavigationController* main = nullptr;
};

} // namespace vellumry::screens::testing
