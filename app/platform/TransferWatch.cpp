/*
 * Three delayed tasks on the main loop judge one transfer: a stall check, a rate check that
 * repeats window by window, and a single deadline. received() posts nothing; it notes the byte
 * count and the time, which the stall and rate checks read when they fire. Whichever finds its
 * limit broken goes through giveUp, which passes the reason to the handler at most once.
 */
#include "app/platform/TransferWatch.h"

#include <utility>

namespace vellumry::platform {

namespace {
std::string milliseconds(std::chrono::milliseconds duration) {
    return std::to_string(duration.count()) + " ms";
}
} // namespace

TransferWatch::TransferWatch(MainLoop& loop, const DownloadLimits& limits, GiveUp onGiveUp)
    : mLoop(loop), mLimits(limits), mGiveUp(std::move(onGiveUp)), mLastProgress(loop.now()) {
    mStallCheck = mLoop.postDelayed(mLimits.stallTimeout, [this] { checkStall(); });
    mRateCheck = mLoop.postDelayed(mLimits.rateWindow, [this] { checkRate(); });
    mDeadline = mLoop.postDelayed(mLimits.deadline, [this] {
        mDeadline.reset();
        giveUp("Download failed: it did not end within its deadline of " + milliseconds(mLimits.deadline));
    });
}

TransferWatch::~TransferWatch() {
    // The tasks capture `this`, so those still waiting must go with the watch. A task clears its
    // own id as it starts, so an id held here belongs to one that has not run.
    for (const std::optional<MainLoop::TaskId>& check : {mStallCheck, mRateCheck, mDeadline}) {
        if (check) {
            mLoop.cancel(*check);
        }
    }
}

void TransferWatch::received(std::int64_t total) {
    // A total that has not grown is no progress: the stall clock runs on.
    if (total > mReceived) {
        mReceived = total;
        mLastProgress = mLoop.now();
    }
}

// Checked when the timeout after the last progress known then has passed;
// progress since moves the check on, so that it is not posted anew with
// every piece that arrives.
void TransferWatch::checkStall() {
    mStallCheck.reset();
    const std::chrono::milliseconds silent = mLoop.now() - mLastProgress;
    if (silent >= mLimits.stallTimeout) {
        giveUp("Download failed: the server sent nothing for " + milliseconds(mLimits.stallTimeout));
        return;
    }
    // With a timeout of 30 s and the last bytes 10 s ago, the next check comes in 20 s.
    mStallCheck = mLoop.postDelayed(mLimits.stallTimeout - silent, [this] { checkStall(); });
}

void TransferWatch::checkRate() {
    mRateCheck.reset();
    const std::int64_t inWindow = mReceived - mReceivedAtWindowStart;
    // The defaults want 2048 * 60000 / 1000 = 122880 bytes a window; exactly that many passes.
    const std::int64_t wanted = mLimits.minimumBytesPerSecond * mLimits.rateWindow.count() / 1000;
    if (inWindow < wanted) {
        giveUp("Download failed: the server sent " + std::to_string(inWindow) + " bytes in " +
               milliseconds(mLimits.rateWindow) + ", less than the least rate of " +
               std::to_string(mLimits.minimumBytesPerSecond) + " bytes a second");
        return;
    }
    mReceivedAtWindowStart = mReceived;
    mRateCheck = mLoop.postDelayed(mLimits.rateWindow, [this] { checkRate(); });
}

void TransferWatch::giveUp(const std::string& why) {
    // The other checks stay posted after one has given up; the flag keeps them from telling a
    // second reason.
    if (mGivenUp) {
        return;
    }
    mGivenUp = true;
    // The caller may drop the watch in its answer.
    const GiveUp told = mGiveUp;
    told(why);
}

} // namespace vellumry::platform
