#include "platform/common/AICFileUtilsIOS.h"

#include <gtest/gtest.h>

TEST(FileUtilsIOS, fileSep_joinsPartsAsTheyAre) {
    struct Case {
        std::string joined;
        const char* expected;
    };
    const Case cases[] = {
        {AICFileUtilsIOS::fileSep("a", "b"), "a/b"},
        {AICFileUtilsIOS::fileSep("a/", "b"), "a//b"},
        {AICFileUtilsIOS::fileSep("", ""), "/"},
        {AICFileUtilsIOS::fileSep("/support", "Annotations", "a-C01-MAT-001.xml"), "/support/Annotations/a-C01-MAT-001.xml"},
        {AICFileUtilsIOS::fileSep("a", "/b/", "c"), "a//b//c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.joined, c.expected);
    }
    // The common utilities come with it.
    EXPECT_EQ(AICFileUtilsIOS::filePath("a/b/c.txt"), "a/b");
}
