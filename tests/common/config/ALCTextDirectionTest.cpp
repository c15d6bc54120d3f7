#include "common/config/ALCTextDirection.h"

#include <gtest/gtest.h>

TEST(ALCTextDirection, fromString_readsRtlInAnyCase_elseLeftToRight) {
    struct Case {
        const char* text;
        ALCTextDirection direction;
    };
    const Case cases[] = {
        {"RTL", ALCTextDirection::RIGHT_TO_LEFT}, {"rtl", ALCTextDirection::RIGHT_TO_LEFT},
        {"rTl", ALCTextDirection::RIGHT_TO_LEFT}, {"LTR", ALCTextDirection::LEFT_TO_RIGHT},
        {"ltr", ALCTextDirection::LEFT_TO_RIGHT}, {"", ALCTextDirection::LEFT_TO_RIGHT},
        {" rtl", ALCTextDirection::LEFT_TO_RIGHT}, {"right-to-left", ALCTextDirection::LEFT_TO_RIGHT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ALCTextDirection::fromString(c.text), c.direction);
    }
}

TEST(ALCTextDirection, textsAndNames_followOrdinalOrder) {
    const auto values = ALCTextDirection::values();
    ASSERT_EQ(values.size(), 2U);
    EXPECT_EQ(values[0].getText(), "LTR");
    EXPECT_EQ(values[1].getText(), "RTL");
    EXPECT_EQ(ALCTextDirection::valueOf("RIGHT_TO_LEFT"), ALCTextDirection::RIGHT_TO_LEFT);
    EXPECT_EQ(ALCTextDirection::valueOf("RTL"), std::nullopt);
}
