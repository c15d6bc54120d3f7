/*
 * Checks the settings that decide for which Android versions Quillmere is used. Three values work
 * together: the main switch, the flag for all versions and the list of single versions. The switch
 * overrules everything when it is off, the flag makes the list irrelevant when it is on, and the
 * list counts only when the switch is on and the flag is off.
 */
#include "common/config/font/ALCFontHandling.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

TEST(FontHandling, newSettings_haveTheDefaults) {
    const ALCFontHandling handling;
    EXPECT_FALSE(handling.isCrosswalkEmbedded());
    EXPECT_FALSE(handling.isQuillmereUsed());
    // The flag for all versions starts out on while the main switch is off, so turning on the
    // switch alone covers every version.
    EXPECT_TRUE(handling.isQuillmereUsedForAllAndroidVersions());
    EXPECT_TRUE(handling.getQuillmereUsedForAndroidVersions().empty());
}

TEST(FontHandling, versionTests_followUseAllVersionsAndList) {
    struct Case {
        const char* label;
        bool used;
        bool allVersions;
        int32_t from;
        int32_t to;
        bool single; // for version `from`
        bool atLeastOne;
        bool all;
    };
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // The list is the same in every row: 19, 20 and 21. For 21 to 23 one version is listed but not
    // all. The reversed range 21 to 19 contains no version, so "at least one" is false and "all"
    // is true.
    const Case cases[] = {
        {"not used", false, true, 19, 21, false, false, false},
        {"used on all", true, true, 1, 99, true, true, true},
        {"listed range", true, false, 19, 21, true, true, true},
        {"partly listed", true, false, 21, 23, true, true, false},
        {"not listed", true, false, 22, 23, false, false, false},
        {"reversed range", true, false, 21, 19, true, false, true},
        {"whole 32-bit range", true, false, 0, kMax, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ALCFontHandling handling;
        handling.setQuillmereUsed(c.used);
        handling.setQuillmereUsedForAllAndroidVersions(c.allVersions);
        // 20 appears twice and out of order, so the range tests may not rely on a sorted list or
        // on comparing the number of entries with the length of the range.
        for (const int32_t version : {19, 20, 21, 20}) {
            handling.getQuillmereUsedForAndroidVersions().push_back(version);
        }
        // The single test looks only at the start of the range, so the reversed row gives true for
        // version 21.
        EXPECT_EQ(handling.isQuillmereUsedForAndroidVersion(c.from), c.single);
        EXPECT_EQ(handling.isQuillmereUsedForAtLeastOneAndroidVersion(c.from, c.to), c.atLeastOne);
        EXPECT_EQ(handling.isQuillmereUsedForAllAndroidVersions(c.from, c.to), c.all);
    }
}
