/*
 * Checks the record of text settings: its defaults, its plain setters, the blank test on the
 * language code and the conversion of digits to the chosen numeral system.
 */
#include "scripture/config/ALSStylesInfo.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

// An unset font family is nullopt, while an unset language code is an empty string, so the two are
// tested for absence in different ways.
TEST(ALSStylesInfo, newRecord_hasTheDefaults) {
    const ALSStylesInfo info;
    EXPECT_FALSE(info.isUseDefaults());
    EXPECT_EQ(info.getTextFontFamily(), std::nullopt);
    EXPECT_EQ(info.getTextDirection(), ALCTextDirection::LEFT_TO_RIGHT);
    EXPECT_FALSE(info.isTextDirectionRTL());
    EXPECT_EQ(info.getDefaultTextSize(), 20);
    EXPECT_EQ(info.getNumeralSystem(), ALCNumeralSystem::DEFAULT);
    EXPECT_EQ(info.getLanguageCode(), "");
    EXPECT_FALSE(info.hasLanguageCode());
    EXPECT_TRUE(info.getStyles().empty());
}

// Setters do not check or adjust their input: a negative text size is kept as it is, and an empty
// font family is stored as a value, distinct from nullopt.
TEST(ALSStylesInfo, setters_storeWhatTheyAreGiven) {
    ALSStylesInfo info;
    info.setTextDirection(ALCTextDirection::RIGHT_TO_LEFT);
    info.setTextFontFamily("");
    info.setDefaultTextSize(-3);
    info.setUseDefaults(true);
    info.getStyles().addStyle("span.wj", "color: red;");
    EXPECT_TRUE(info.isTextDirectionRTL());
    EXPECT_EQ(info.getTextFontFamily(), std::string());
    EXPECT_EQ(info.getDefaultTextSize(), -3);
    EXPECT_TRUE(info.isUseDefaults());
    EXPECT_EQ(info.getStyles().size(), 1u);
}

TEST(ALSStylesInfo, hasLanguageCode_needsANonBlankCode) {
    struct Case {
        std::string code;
        bool expected;
    };
    // White space alone counts as no code, but spaces around a real code do not matter.
    const std::vector<Case> cases = {{"", false}, {"   ", false}, {"\t", false}, {"en", true}, {" hi ", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.code + "'");
        ALSStylesInfo info;
        info.setLanguageCode(c.code);
        EXPECT_EQ(info.hasLanguageCode(), c.expected);
    }
}

TEST(ALSStylesInfo, convertNumerals_writesDigitsInTheRecordsSystem) {
    struct Case {
        ALCNumeralSystem system;
        std::string expected;
    };
    // Only the digits are replaced; the colon between them stays, and the default system returns
    // the text unchanged.
    const std::vector<Case> cases = {
        {ALCNumeralSystem::DEFAULT, "12:5"},
        {ALCNumeralSystem::EASTERN_ARABIC, "\u0661\u0662:\u0665"},
        {ALCNumeralSystem::DEVANAGARI, "\u0967\u0968:\u096B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.system.getText()));
        ALSStylesInfo info;
        info.setNumeralSystem(c.system);
        EXPECT_EQ(info.getNumeralSystem(), c.system);
        EXPECT_EQ(info.convertNumerals("12:5"), c.expected);
    }
}
