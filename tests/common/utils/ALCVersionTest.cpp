#include "common/utils/ALCVersion.h"

#include <gtest/gtest.h>

TEST(ALCVersion, readsTheFirstVersionRunOfTheText) {
    struct Case {
        const char* text;
        int32_t major;
        int32_t minor;
        int32_t release;
    };
    const Case cases[] = {
        {"2.3.1", 2, 3, 1},
        {"10", 10, 0, 0},
        {"1.2.3.4", 1, 2, 3},
        {"1..2", 1, 0, 2},
        {".5", 0, 5, 0},
        {"007.08", 7, 8, 0},
        {"1.10 beta", 1, 10, 0},
        {"x2.3", 0, 0, 0},
        {"beta2", 0, 0, 0},
        {"", 0, 0, 0},
        // A part too long for 32 bits reads as 0; the others are kept.
        {"1.99999999999.3", 1, 0, 3},
        {"2147483647.2147483648", 2147483647, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ALCVersion version(c.text);
        EXPECT_EQ(version.majorVersion, c.major);
        EXPECT_EQ(version.minorVersion, c.minor);
        EXPECT_EQ(version.releaseVersion, c.release);
    }
}
