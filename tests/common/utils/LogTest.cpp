#include "common/utils/Log.h"

#include <gtest/gtest.h>

using namespace vellumry;

TEST(Log, captureCollectsLinesAndNests) {
    log::Capture outer;
    log::write("first");
    {
        log::Capture inner;
        log::write("second");
        EXPECT_EQ(inner.lines(), std::vector<std::string>{"second"});
    }
    log::write("third");
    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"first", "third"}));
    EXPECT_TRUE(outer.contains("hir"));
    EXPECT_FALSE(outer.contains("second"));
}
