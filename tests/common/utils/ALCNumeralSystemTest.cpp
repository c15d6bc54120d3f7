/*
 * Checks the list of numeral systems, the rewriting of digits into them and the reading of numbers
 * back out of text. The systems carry two sets of names, a display text and a constant name, each
 * with its own lookup. Loops over values() cover the whole list, so a new system is tested for its
 * digits and its round trip without a new case. Digits are written as escapes because many scripts
 * look alike or are hard to read in an editor.
 */
#include "common/utils/ALCNumeralSystem.h"
#include "common/utils/ALCNumeralUtils.h"

#include <climits>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <unicode/uchar.h>

TEST(ALCNumeralSystem, fromStringAcceptsExactTextFormsOnly) {
    struct Case {
        const char* text;
        ALCNumeralSystem system;
    };
    // The match is letter for letter: "Gujararti" is the known text, so "Gujarati" falls to
    // DEFAULT like other unknown text. Constant names such as "EASTERN_ARABIC" are not accepted
    // here.
    const Case cases[] = {
        {"Gujararti", ALCNumeralSystem::GUJARARTI},
        {"Gujarati", ALCNumeralSystem::DEFAULT},
        {"Arabic", ALCNumeralSystem::EASTERN_ARABIC},
        {"Persian", ALCNumeralSystem::PERSIAN},
        {"N'Ko", ALCNumeralSystem::NKO},
        {"Thai", ALCNumeralSystem::THAI},
        {"thai", ALCNumeralSystem::DEFAULT},
        {"EASTERN_ARABIC", ALCNumeralSystem::DEFAULT},
        {"", ALCNumeralSystem::DEFAULT},
        {"Default", ALCNumeralSystem::DEFAULT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ALCNumeralSystem::fromString(c.text), c.system);
    }
}

TEST(ALCNumeralSystem, listsTwentySystemsInOrdinalOrder) {
    const auto texts = ALCNumeralSystem::getStringList();
    ASSERT_EQ(texts.size(), 20U);
    EXPECT_EQ(texts.front(), "Default");
    EXPECT_EQ(texts.back(), "Tibetan");

    const auto systems = ALCNumeralSystem::values();
    // Both sizes are asserted before the loop, since texts is read with the index of systems.
    ASSERT_EQ(systems.size(), 20U);
    for (std::size_t i = 0; i < systems.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        // A system's number is its place in the list, so a new entry in the middle would shift the
        // numbers of those after it.
        EXPECT_EQ(static_cast<std::size_t>(systems[i]), i);
        EXPECT_EQ(systems[i].getText(), texts[i]);
        // This also proves the texts distinct, as two systems sharing one could not both read
        // back.
        EXPECT_EQ(ALCNumeralSystem::fromString(texts[i]), systems[i]) << "text forms read back";
    }
}

TEST(ALCNumeralSystem, valueOfFindsConstantNames) {
    EXPECT_EQ(ALCNumeralSystem::valueOf("EASTERN_ARABIC"), ALCNumeralSystem::EASTERN_ARABIC);
    EXPECT_EQ(ALCNumeralSystem::valueOf("TIBETAN"), ALCNumeralSystem::TIBETAN);
    // Unknown names give nullopt and not DEFAULT as in fromString, so the caller can see that the
    // lookup failed.
    EXPECT_EQ(ALCNumeralSystem::valueOf("Arabic"), std::nullopt);
    EXPECT_EQ(ALCNumeralSystem::valueOf("eastern_arabic"), std::nullopt);
}

TEST(ALCNumeralUtils, convertNumeralsRewritesAsciiDigitsOnly) {
    struct Case {
        ALCNumeralSystem system;
        const char* text;
        const char* converted;
    };
    // Digits that already belong to another script stay as they are: in the Persian case the
    // Arabic 12 is kept and just the ASCII 12 changes.
    const Case cases[] = {
        {ALCNumeralSystem::THAI, "Psalm 119:176", "Psalm \u0E51\u0E51\u0E59:\u0E51\u0E57\u0E56"},
        {ALCNumeralSystem::DEFAULT, "Psalm 119:176", "Psalm 119:176"},
        {ALCNumeralSystem::PERSIAN, "\u0661\u0662 and 12", "\u0661\u0662 and \u06F1\u06F2"},
        {ALCNumeralSystem::EASTERN_ARABIC, "0123456789",
         "\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669"},
        {ALCNumeralSystem::DEVANAGARI, "12:5", "\u0967\u0968:\u096B"},
        {ALCNumeralSystem::TIBETAN, "", ""},
        {ALCNumeralSystem::KHMER, "no digits", "no digits"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.system.getText()) + ": " + c.text);
        EXPECT_EQ(ALCNumeralUtils::convertNumerals(c.text, c.system), c.converted);
    }
}

TEST(ALCNumeralUtils, replacementsAreDecimalDigitsOfTheirValue) {
    // DEFAULT has no replacements at all, which is why the loop below skips it.
    EXPECT_EQ(ALCNumeralUtils::getReplacementsForNumeralsType(ALCNumeralSystem::DEFAULT), std::nullopt);
    for (const auto system : ALCNumeralSystem::values()) {
        if (system == ALCNumeralSystem::DEFAULT) {
            continue;
        }
        SCOPED_TRACE(std::string(system.getText()));
        const auto digits = ALCNumeralUtils::getReplacementsForNumeralsType(system);
        ASSERT_TRUE(digits.has_value());
        for (std::size_t d = 0; d < digits->size(); ++d) {
            // ICU gives -1 for characters that are not decimal digits, so this catches both a
            // stray character and digits in the wrong order.
            EXPECT_EQ(u_charDigitValue(static_cast<UChar32>((*digits)[d])), static_cast<int32_t>(d));
        }
        // Converted numbers read back to the same value.
        EXPECT_EQ(ALCNumeralUtils::getIntFromNumberString(ALCNumeralUtils::convertNumerals("9087", system)), 9087);
    }
}

TEST(ALCNumeralUtils, getIntFromNumberStringReadsNumberTextsOfAnyScript) {
    struct Case {
        const char* text;
        int32_t value;
    };
    // Letters count from 10 for a to 35 for z, and the values are joined as text, not added: "12a"
    // is 1, 2 and 10, hence 1210, and "p3" is 25 and 3, hence 253. One odd character switches the
    // whole text to this reading, where a sign, space or point adds nothing, so "-12a" loses its
    // minus. -2147483648 still fits into 32 bits, but 2147483648 does not and gives 0, the same
    // answer as for empty text.
    const Case cases[] = {
        // Plain decimal integers, in any script's digits.
        {"12", 12},
        {"+7", 7},
        {"-12", -12},
        {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"\u0663", 3},
        {"\u0661\u0662", 12},
        {"\u0967\u0968", 12},
        {"\U0001D7CF\U0001D7D0", 12}, // mathematical bold digits
        // Anything else: the values of its characters, joined.
        {"12a", 1210},
        {"3b", 311},
        {"p3", 253},
        {"Z", 35},
        {"\uFF21\uFF41", 1010}, // fullwidth A and a
        {"1.5", 15},
        {" 12", 12},
        {"\u2167", 8},          // Roman numeral eight
        {"\u2460\u2461", 12},  // circled one, circled two
        {"1\u00BD", 1},         // a fraction adds nothing
        {"-12a", 1210},
        {"-", 0},
        {"+", 0},
        {"", 0},
        {"...", 0},
        // A joined number beyond 32 bits reads as 0.
        {"2147483648", 0},
        {"12abcdefgh", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ALCNumeralUtils::getIntFromNumberString(c.text), c.value);
    }
}
