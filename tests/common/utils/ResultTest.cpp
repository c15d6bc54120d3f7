#include "common/utils/Result.h"

#include <gtest/gtest.h>

using vellumry::Result;

TEST(Result, describe_namesOnlyTheKnownPartsOfThePlace) {
    struct Case {
        Result result;
        const char* expected;
    };
    const Case cases[] = {
        {Result::failed("Config.xml", "not well-formed", 12, 7), "Config.xml:12:7: not well-formed"},
        {Result::failed("GEN.usfm", "cannot be read"), "GEN.usfm: cannot be read"},
        {Result::problem(4, "unknown marker \\zz"), "4: unknown marker \\zz"},
        {Result::failed("", "no root element"), "no root element"},
        // A column means nothing without its line.
        {Result::failed("a.xml", "cut short", 0, 9), "a.xml: cut short"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result.describe(), c.expected);
        EXPECT_FALSE(c.result);
    }
    EXPECT_TRUE(Result{});
}
