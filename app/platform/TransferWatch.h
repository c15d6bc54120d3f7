#pragma once

#include "app/platform/MainLoop.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vellumry::platform {

// When a download is given up, whatever the server does: after it sent
// nothing for the stall timeout, when it has not ended by the deadline, or
// when over a whole window of time it sent less than the minimum rate (a
// server that drips a byte now and then never stalls). A size the edition
// gives for the file caps what may come.
struct DownloadLimits {
    std::chrono::milliseconds stallTimeout{30'000};
    std::chrono::milliseconds deadline{std::chrono::hours(4)};
    std::int64_t minimumBytesPerSecond = 2'048;
    std::chrono::milliseconds rateWindow{60'000};
};

// Watches one transfer on the main loop's clock and says, once, why it is
// given up. Its checks go with it.
class TransferWatch {
public:
    using GiveUp = std::function<void(const std::string& why)>;

    // Starts the clocks now. `loop` outlives the watch.
    TransferWatch(MainLoop& loop, const DownloadLimits& limits, GiveUp onGiveUp);
    ~TransferWatch();
    TransferWatch(const TransferWatch&) = delete;
    TransferWatch& operator=(const TransferWatch&) = delete;

    // The bytes received so far; it is time for a stalled server again.
    void received(std::int64_t total);

private:
    void checkStall();
    void checkRate();
    void giveUp(const std::string& why);

    MainLoop& mLoop;
    DownloadLimits mLimits;
    GiveUp mGiveUp;
    std::chrono::milliseconds mLastProgress;
    std::int64_t mReceived = 0;
    std::int64_t mReceivedAtWindowStart = 0;
    std::optional<MainLoop::TaskId> mStallCheck;
    std::optional<MainLoop::TaskId> mRateCheck;
    std::optional<MainLoop::TaskId> mDeadline;
    bool mGivenUp = false;
};

} // namespace vellumry::platform
