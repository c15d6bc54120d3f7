#pragma once

#include "app/platform/MainLoop.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vellumry::platform {

// Keeps a web view's promise that a page whose content it hides shows once
// checked, or by the program's own means once the check's time is up,
// whatever the order of loads, checks, answers and timers. The view asks the
// page in rounds, each for the page loaded last: until its time is up a
// round starts the check where it has not started, after that it falls back;
// every round answers where the page stands. The rounds go on until the
// page loaded last answers that it shows. Once a check was asked for, every
// page the view loads later is kept to the same promise with time of its
// own, also one whose own check is never asked for (the end of its load
// never reported) or is asked for late; an answer from another page than the
// one asked counts for nothing, so a script that reached the page before, or
// one that came before the page did, is asked again.
class ContentBound {
public:
    enum class Answer {
        Shown,
        Hidden,
        // The view shows another page than the round was for.
        Elsewhere,
    };
    struct Round {
        // The page the round is for, as the view named it when it was asked
        // to load it.
        std::string page;
        // Start the check on the page, where not started yet: only on a page
        // whose own check was asked for, while its time runs.
        bool check = false;
        // The check's time is up: the page shown, whichever it is, falls
        // back where still hidden.
        bool fallBack = false;
    };
    // Asks the page; the answer comes later on the loop, or never.
    using Ask = std::function<void(const Round& round, std::function<void(Answer)> answered)>;

    // How long a round waits for the one before, however that one ended;
    // once the time is up, the wait doubles up to the longest, so that a
    // page that never comes (a load the engine dropped) costs little.
    static constexpr std::chrono::milliseconds kRoundInterval{500};
    static constexpr std::chrono::milliseconds kLongestRoundInterval{4000};

    // The loop outlives the object.
    ContentBound(MainLoop& loop, Ask ask);
    ~ContentBound();
    ContentBound(const ContentBound&) = delete;
    ContentBound& operator=(const ContentBound&) = delete;

    // The view was asked to load the page. Once a check was asked for, it is
    // held to the promise from now on.
    void pageAsked(std::string page);
    // The page loaded last is to show once checked, or after `wait` by the
    // program's own means.
    void showAfter(std::chrono::milliseconds wait);
    // Whether a page still waits to be seen showing.
    bool waiting() const { return mWaiting.has_value(); }

private:
    struct Waiting {
        std::string page;
        std::chrono::milliseconds wait{};
        std::chrono::milliseconds due{};
        // Whether the page's own check was asked for.
        bool checkAsked = false;
        // Rounds since the time was up.
        int lateRounds = 0;
    };

    void round();
    void answered(const std::string& page, Answer answer);

    MainLoop& mLoop;
    Ask mAsk;
    std::string mPage;
    // The time of the last check asked for: none before the first.
    std::optional<std::chrono::milliseconds> mWait;
    std::optional<Waiting> mWaiting;
    std::optional<MainLoop::TaskId> mNextRound;
    // Answers come on the loop; one that arrives after this object has gone
    // is dropped.
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
};

} // namespace vellumry::platform
