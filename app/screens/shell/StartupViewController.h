#pragma once

#include "app/screens/framework/Screen.h"
#include "app/screens/shell/StartupSequence.h"

#include <optional>
#include <string>

class QLabel;
class QProgressBar;

namespace vellumry::platform {
class MainLoop;
}

namespace vellumry::shell {

// The first screen: the launch picture, with a busy indicator when the
// bundle says there is no splash screen. Its first appearance loads the
// edition behind it; once the main screen's first page has loaded, or the
// splash wait has passed, it asks for the main screen.
class StartupViewController final : public screens::Screen {
    Q_OBJECT
public:
    // `showSplashScreen` is the bundle's "ShowSplashScreen" value; "N" shows
    // the busy indicator.
    StartupViewController(platform::MainLoop& loop, StartupSequence::Steps steps,
                          const std::optional<std::string>& showSplashScreen, QWidget* parent = nullptr);

    bool activityIndicatorVisible() const;
    // The main screen's first page has loaded or failed: see StartupSequence.
    void firstPageReady() { mSequence.firstPageReady(); }
    const StartupSequence& sequence() const { return mSequence; }

protected:
    void didAppear() override;

private:
    platform::MainLoop& mLoop;
    StartupSequence mSequence;
    QProgressBar* mActivityIndicator = nullptr;
    bool mActivityIndicatorShown = false;
};

} // namespace vellumry::shell
