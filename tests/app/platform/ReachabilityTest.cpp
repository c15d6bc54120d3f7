/*
 * Checks which kinds of network access count as available, with and without the limit to wifi, on
 * a fake whose access the test sets. A second test asks the real Qt class and accepts whichever
 * answer it gives.
 */
#include "app/platform/Reachability.h"
#include "app/platform/qt/QtReachability.h"

#include <gtest/gtest.h>

namespace vellumry::platform {
namespace {

TEST(ReachabilityTest, wifiOnlyDownloadsWaitForAnUnmeteredNetwork) {
    struct Case {
        NetworkAccess access;
        bool anyNetwork;
        bool wifiOnly;
    };
    const Case cases[] = {
        {NetworkAccess::Unmetered, true, true},
        {NetworkAccess::Metered, true, false},
        {NetworkAccess::Unknown, true, false},
        {NetworkAccess::None, false, false},
    };
    FakeReachability reachability;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.access));
        reachability.setAccess(c.access);
        EXPECT_EQ(reachability.isNetworkAvailable(false), c.anyNetwork);
        // True asks for wifi only. Metered and unknown access pass the line above and fail here,
        // so a network of unknown cost is treated like a metered one.
        EXPECT_EQ(reachability.isNetworkAvailable(true), c.wifiOnly);
    }
}

TEST(ReachabilityTest, qtReachabilityAnswersWithoutABackend) {
    // Containers have no NetworkManager: the answer is still one of the four.
    const NetworkAccess access = QtReachability().access();
    EXPECT_TRUE(access == NetworkAccess::None || access == NetworkAccess::Metered ||
                access == NetworkAccess::Unmetered || access == NetworkAccess::Unknown);
}

} // namespace
} // namespace vellumry::platform
