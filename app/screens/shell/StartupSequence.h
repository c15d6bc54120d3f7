#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace vellumry::platform {
class MainLoop;
}

namespace vellumry::shell {

// What the start-up screen does when it appears: the first time it loads
// the edition, then waits until the edition's splash duration has passed
// since it appeared (the loading counts towards the wait) and presents the
// main screen; every later appearance waits one second and presents again
// without loading anything.
class StartupSequence {
public:
    struct Steps {
        // Runs the loading steps; blocks the main loop while it runs.
        std::function<void()> load;
        // The edition's splash duration in milliseconds, asked after loading.
        std::function<int()> splashDurationMs;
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

    bool firstTime() const { return mFirstTime; }

private:
    platform::MainLoop& mLoop;
    Steps mSteps;
    bool mFirstTime = true;
    // The presentation waiting on the loop, dropped with the sequence.
    std::uint64_t mPendingPresentation = 0;
};

} // namespace vellumry::shell
