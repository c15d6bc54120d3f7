/*
 * Checks how a text is turned into a reading direction and how the two directions are listed and
 * looked up by name.
 */
#include "common/config/ALCTextDirection.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

TEST(ALCTextDirection, fromString_givesRightToLeftOnlyForRtlInAnyCase) {
    struct Case {
        std::string text;
        ALCTextDirection expected;
    };
    // Anything but "rtl" in some case falls back to left to right, without an error. The text is
    // not trimmed, so " rtl" falls back too.
    const std::vector<Case> cases = {
        {"RTL", ALCTextDirection::RIGHT_TO_LEFT},
        {"rtl", ALCTextDirection::RIGHT_TO_LEFT},
        {"rTl", ALCTextDirection::RIGHT_TO_LEFT},
        {"LTR", ALCTextDirection::LEFT_TO_RIGHT},
        {"", ALCTextDirection::LEFT_TO_RIGHT},
        {" rtl", ALCTextDirection::LEFT_TO_RIGHT},
        {"right", ALCTextDirection::LEFT_TO_RIGHT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        EXPECT_EQ(ALCTextDirection::fromString(c.text), c.expected);
    }
}

TEST(ALCTextDirection, constants_haveTextsAndNamesInOrder) {
    const std::vector<ALCTextDirection> values = ALCTextDirection::values();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].getText(), "LTR");
    EXPECT_EQ(values[1].getText(), "RTL");
    EXPECT_EQ(ALCTextDirection::valueOf("RIGHT_TO_LEFT"), ALCTextDirection::RIGHT_TO_LEFT);
    // valueOf takes the constant's name, not its text, and gives an empty result for an unknown
    // one.
    EXPECT_EQ(ALCTextDirection::valueOf("RTL"), std::nullopt);
}
