/*
 * Checks the text form of image rectangles and the state of an image motion. The first tests go
 * from numbers to text through fmt and getAsString, the next ones from text back to a rectangle,
 * and one joins both directions to bound the rounding loss. The last tests show that giving a
 * motion a rectangle, even an absent one, changes its type to CUSTOM.
 */
#include "common/config/ALCImageMotion.h"

#include <cmath>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

TEST(ImageRect, fmt_writesWholeNumbersBareAndOthersWithThreeDecimals) {
    struct Case {
        double value;
        const char* text;
    };
    // Whole values are written bare and others rounded to three decimals. Minus zero is whole and
    // loses its sign, while -0.0001 rounds to zero and keeps it. The value 2^63 comes out as the
    // largest signed 64-bit integer, one less than itself; 1e20 lies beyond that range and takes
    // the three-decimal form.
    const Case cases[] = {
        {2.0, "2"},
        {0.0, "0"},
        {-0.0, "0"},
        {-1.0, "-1"},
        {1.5, "1.500"},
        {12.5, "12.500"},
        {static_cast<double>(0.1F), "0.100"},
        {1.0 / 3.0, "0.333"},
        {static_cast<double>(0.0005F), "0.001"},
        {0.0625, "0.063"},  // an exact tie rounds up
        {0.9996, "1.000"},
        {9.9999, "10.000"},
        {-2.25, "-2.250"},
        {-0.0001, "-0.000"},
        {1e20, "100000000000000000000.000"},
        {9223372036854775808.0, "9223372036854775807"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ALCImageRect::fmt(c.value), c.text);
    }
}

TEST(ImageRect, getAsString_joinsTheFourValues) {
    struct Case {
        ALCImageRect rect;
        const char* text;
    };
    // Each of the four values picks its own form, so bare and three-decimal numbers can stand in
    // one text.
    const Case cases[] = {
        {{0, 0, 1, 1}, "0 0 1 1"},
        {{0.1F, 0.25F, 0.5F, 0.75F}, "0.100 0.250 0.500 0.750"},
        {{-0.0F, 2, 1.5F, 0.0005F}, "0 2 1.500 0.001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.rect.getAsString(), c.text);
    }
}

TEST(ImageMotion, getRectFromString_needsExactlyFourNumbers) {
    struct Case {
        const char* text;
        std::optional<ALCImageRect> rect;
    };
    // A comma works as a decimal sign, repeated spaces do no harm and a stray letter is passed
    // over. Only the count of numbers decides: three or five give no rectangle, with nothing
    // filled in or cut off.
    const Case cases[] = {
        {"0,1 0,2 0,3 0,4", ALCImageRect(0.1F, 0.2F, 0.3F, 0.4F)},
        {"0.1  0.2 0.3 0.4", ALCImageRect(0.1F, 0.2F, 0.3F, 0.4F)},
        {"a 0 0 1 1", ALCImageRect(0, 0, 1, 1)},
        {"0 0 1", std::nullopt},
        {"0 0 1 1 1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ALCImageMotion::getRectFromString(c.text), c.rect);
    }
}

TEST(ImageMotion, rectText_roundTripsToThreeDecimals) {
    const ALCImageRect rects[] = {
        {0, 0, 1, 1}, {0.1F, 0.25F, 0.5F, 0.75F}, {0.123456F, 0.9F, 0.333F, 0.0625F}, {-0.5F, 1.25F, 2, 0.0004F},
    };
    for (const ALCImageRect& rect : rects) {
        const std::string text = rect.getAsString();
        SCOPED_TRACE(text);
        const auto read = ALCImageMotion::getRectFromString(text);
        // Stops the test here if nothing was read, because the lines below reach into the
        // optional.
        ASSERT_TRUE(read.has_value());
        // Rounding to three decimals moves a value by at most 0.0005, as when 0.0625 becomes
        // "0.063"; the extra 0.00001 leaves room for float error.
        EXPECT_NEAR(read->getLeft(), rect.getLeft(), 0.00051);
        EXPECT_NEAR(read->getTop(), rect.getTop(), 0.00051);
        EXPECT_NEAR(read->getWidth(), rect.getWidth(), 0.00051);
        EXPECT_NEAR(read->getHeight(), rect.getHeight(), 0.00051);
    }
}

TEST(ImageMotion, settingAnyRectangle_makesMotionCustom) {
    ALCImageMotion motion;
    EXPECT_EQ(motion.getMotionType(), ALCImageMotionType::NONE);
    EXPECT_FALSE(motion.hasStartRect());
    EXPECT_FALSE(motion.hasEndRect());

    motion.setEndRect("0 0 0.5 0.5");
    EXPECT_EQ(motion.getMotionType(), ALCImageMotionType::CUSTOM);
    EXPECT_FALSE(motion.hasStartRect());
    EXPECT_EQ(motion.getEndRect(), ALCImageRect(0, 0, 0.5F, 0.5F));

    // Empty texts give no rectangles, yet the motion still becomes CUSTOM, so the type alone does
    // not prove that a rectangle exists.
    ALCImageMotion fromEmptyTexts("", "");
    EXPECT_EQ(fromEmptyTexts.getMotionType(), ALCImageMotionType::CUSTOM);
    EXPECT_FALSE(fromEmptyTexts.hasStartRect());
    EXPECT_FALSE(fromEmptyTexts.hasEndRect());

    ALCImageMotion cleared;
    cleared.setStartRect(std::nullopt);
    EXPECT_EQ(cleared.getMotionType(), ALCImageMotionType::CUSTOM);
    // The type can be set back by hand, but only after the rectangles, since setting one makes it
    // CUSTOM again.
    cleared.setMotionType(ALCImageMotionType::NONE);
    EXPECT_EQ(cleared.getMotionType(), ALCImageMotionType::NONE);
}

TEST(ImageMotion, constructors_storeSizeAndRectangles) {
    const ALCImageMotion motion(800, 600, ALCImageRect(0, 0, 1, 1), ALCImageRect(0.25F, 0.25F, 0.5F, 0.5F));
    EXPECT_EQ(motion.getImageWidth(), 800);
    EXPECT_EQ(motion.getImageHeight(), 600);
    EXPECT_EQ(motion.getMotionType(), ALCImageMotionType::CUSTOM);
    EXPECT_EQ(motion.getStartRect()->getAsString(), "0 0 1 1");
    EXPECT_EQ(motion.getEndRect()->getAsString(), "0.250 0.250 0.500 0.500");

    // The second text has only three numbers, so the end stays absent without spoiling the start.
    const ALCImageMotion fromTexts("0 0 1 1", "0 0 1");
    EXPECT_TRUE(fromTexts.hasStartRect());
    EXPECT_FALSE(fromTexts.hasEndRect());
    EXPECT_EQ(fromTexts.getImageWidth(), 0);
}
