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
    }
}

// A result is true when what was asked for is there to use: a reading done
// with problems still gave its text.
TEST(Result, truthAndNamedQueries_followTheStatus) {
    struct Case {
        Result result;
        bool usable;
        bool ok;
        bool problem;
        bool failed;
    };
    const Case cases[] = {
        {Result{}, true, true, false, false},
        {Result::problem(3, "unknown marker \\zz"), true, false, true, false},
        {Result::failed("GEN.usfm", "cannot be read"), false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result.describe());
        EXPECT_EQ(static_cast<bool>(c.result), c.usable);
        EXPECT_EQ(c.result.isUsable(), c.usable);
        EXPECT_EQ(c.result.isOk(), c.ok);
        EXPECT_EQ(c.result.hasProblem(), c.problem);
        EXPECT_EQ(c.result.isFailed(), c.failed);
    }
}
