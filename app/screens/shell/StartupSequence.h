#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace vellumry::platform {
class MainLoop;
}

namespace vellumry::shell {

// What the start-up screen does when it appears: the first time it loads
// the edition, then presents the main screen as soon as the main screen's
// first page has loaded, once the shortest wait the edition asks for has
// passed since the screen appeared, and at the latest when the edition's
// splash duration has (the loading counts towards both). A desktop window
// shows no launch picture of the edition's that the duration would keep in
// view, so the default duration only bounds the wait for the page. Every
// later appearance waits one second and presents again without loading
// anything.
class StartupSequence {
public:
    struct Steps {
        // Runs the loading steps; blocks the main loop while it runs.
        std::function<void()> load;
        // The edition's splash duration in milliseconds, asked after loading:
        // the longest the first appearance waits.
        std::function<int()> splashDurationMs;
        // The shortest wait the edition asks for in milliseconds (its splash
        // duration when it has a splash screen), asked after loading.
        std::function<int()> minimumSplashMs;
        // Presents the main screen.
        std::function<void()> present;
    };

    StartupSequence(platform::MainLoop& loop, Steps steps);
    ~StartupSequence();

    StartupSequence(const StartupSequence&) = delete;
    StartupSequence& operator=(const StartupSequence&) = delete;

    // The screen has appeared: load when it is the first time, then present
    // at once when the wait has passed, or later on the loop.
    void viewDidAppear();
    // The first page of the main screen made by the loading has loaded, or
    // failed to: the first presentation need not wait any longer than the
    // edition's minimum. It may come during the loading.
    void firstPageReady();

    bool firstTime() const { return mFirstTime; }

private:
    // Presents at that time of the loop: at once when it has come.
    void presentAt(std::chrono::milliseconds time);

    platform::MainLoop& mLoop;
    Steps mSteps;
    bool mFirstTime = true;
    bool mFirstPageReady = false;
    // The first presentation is waiting; from this time it may come as soon
    // as the first page is ready.
    bool mFirstPresentationWaiting = false;
    std::chrono::milliseconds mEarliestFirstPresentation{0};
    // The presentation waiting on the loop, dropped with the sequence.
    std::uint64_t mPendingPresentation = 0;
};

} // namespace vellumry::shell
