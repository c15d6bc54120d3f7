#include "app/platform/ContentBound.h"

#include <algorithm>
#include <utility>

namespace vellumry::platform {

ContentBound::ContentBound(MainLoop& loop, Ask ask) : mLoop(loop), mAsk(std::move(ask)) {}

ContentBound::~ContentBound() {
    if (mNextRound) {
        mLoop.cancel(*mNextRound);
    }
}

void ContentBound::pageAsked(std::string page) {
    mPage = std::move(page);
    if (!mWait || mWaiting) {
        // The next round finds the new page, where one is coming.
        return;
    }
    mWaiting = Waiting{mPage, *mWait, mLoop.now() + *mWait, false, 0};
    mNextRound = mLoop.postDelayed(kRoundInterval, [this] {
        mNextRound.reset();
        round();
    });
}

void ContentBound::showAfter(std::chrono::milliseconds wait) {
    mWait = wait;
    mWaiting = Waiting{mPage, wait, mLoop.now() + wait, true, 0};
    round();
}

void ContentBound::round() {
    if (mNextRound) {
        mLoop.cancel(*std::exchange(mNextRound, std::nullopt));
    }
    if (!mWaiting) {
        return;
    }
    const std::chrono::milliseconds now = mLoop.now();
    if (mWaiting->page != mPage) {
        // A later page took the place of the one asked for: it is held to
        // the same promise, with time of its own.
        *mWaiting = Waiting{mPage, mWaiting->wait, now + mWaiting->wait, false, 0};
    }
    const bool late = now >= mWaiting->due;
    std::chrono::milliseconds next = std::min(kRoundInterval, mWaiting->due - now);
    if (late) {
        next = std::min(kLongestRoundInterval, kRoundInterval * (1 << std::min(mWaiting->lateRounds, 8)));
        ++mWaiting->lateRounds;
    }
    mNextRound = mLoop.postDelayed(next, [this] {
        mNextRound.reset();
        round();
    });
    mAsk(Round{mWaiting->page, mWaiting->checkAsked && !late, late}, [this, alive = std::weak_ptr<int>(mAlive), page = mWaiting->page](Answer answer) {
        if (!alive.expired()) {
            answered(page, answer);
        }
    });
}

void ContentBound::answered(const std::string& page, Answer answer) {
    // Only the page loaded last, seen showing, keeps the promise.
    if (answer != Answer::Shown || !mWaiting || page != mWaiting->page || page != mPage) {
        return;
    }
    mWaiting.reset();
    if (mNextRound) {
        mLoop.cancel(*std::exchange(mNextRound, std::nullopt));
    }
}

} // namespace vellumry::platform
