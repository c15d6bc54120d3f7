/*
 * Checks a list of setting features: a new entry is appended and not enabled, and reorder moves
 * one entry. The reorder test names entries by single letters, so the whole order reads as one
 * short text.
 */
#include "common/config/ALCSettingFeatures.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// Makes one entry per character, so "ABCD" gives four entries in that order.
ALCSettingFeatures makeList(const std::string& names) {
    ALCSettingFeatures list;
    for (const char name : names) {
        list.add(std::string(1, name), "name-" + std::string(1, name), "desc-" + std::string(1, name));
    }
    return list;
}

std::string namesOf(const ALCSettingFeatures& list) {
    std::string names;
    for (const auto& entry : list) {
        names += entry.getFeatureName();
    }
    return names;
}

} // namespace

TEST(ALCSettingFeatures, addAppendsEntryThatIsNotEnabled) {
    ALCSettingFeatures list;
    ALCSettingFeature& entry = list.add("show-border", "Settings_Show_Border", "Settings_Show_Border_Summary");
    EXPECT_EQ(entry.getFeatureName(), "show-border");
    EXPECT_EQ(entry.getNameStringId(), "Settings_Show_Border");
    EXPECT_EQ(entry.getDescriptionStringId(), "Settings_Show_Border_Summary");
    EXPECT_FALSE(entry.isEnabled());
    EXPECT_EQ(list.at(0), &entry);
    EXPECT_EQ(list.at(1), nullptr);

    const ALCSettingFeature empty;
    EXPECT_EQ(empty.getFeatureName(), "");
    EXPECT_FALSE(empty.isEnabled());
}

TEST(ALCSettingFeatures, reorderMovesEntryBeforeTheGapNamed) {
    struct Case {
        std::size_t from;
        std::size_t to;
        const char* result;
    };
    // The target is a gap in the list before the move, 0 to 4 for four entries. Moving 0 to 3 puts
    // A before D, "BCAD", and 4 is the end. Gaps 1 and 2 both touch B, so it stays. A source of 4
    // or a target of 5 is out of range and changes nothing.
    const Case cases[] = {
        {0, 3, "BCAD"}, {3, 0, "DABC"}, {0, 4, "BCDA"}, {2, 1, "ACBD"},
        {1, 1, "ABCD"}, {1, 2, "ABCD"}, {4, 0, "ABCD"}, {0, 5, "ABCD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        ALCSettingFeatures list = makeList("ABCD");
        list.reorder(c.from, c.to);
        EXPECT_EQ(namesOf(list), c.result);
    }
}
