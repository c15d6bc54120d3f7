#include "common/utils/TextHelpers.h"

#include <string>

#include <gtest/gtest.h>

using vellumry::text::hexDigitValue;

TEST(TextHelpers, hexDigitValue_readsAsciiDigitsOfEitherCaseOnly) {
    struct Case {
        char32_t character;
        int value;
    };
    const Case cases[] = {
        {U'0', 0},
        {U'9', 9},
        {U'a', 10},
        {U'f', 15},
        {U'A', 10},
        {U'F', 15},
        // The neighbours of each range.
        {U'/', -1},
        {U':', -1},
        {U'`', -1},
        {U'g', -1},
        {U'@', -1},
        {U'G', -1},
        // Digits of other scripts and widths are no hexadecimal digits.
        {U'\uFF10', -1},
        {U'\uFF21', -1},
        {U'\u0660', -1},
        {U'\u0130', -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<uint32_t>(c.character));
        EXPECT_EQ(hexDigitValue(c.character), c.value);
    }
    // Bytes of UTF-8 text: those above ASCII are never digits.
    EXPECT_EQ(hexDigitValue('b'), 11);
    for (const char byte : std::string("\xC3\xA1\xEF\xBC\x90\xFF")) {
        EXPECT_EQ(hexDigitValue(byte), -1);
    }
}

TEST(TextHelpers, controlsEscaped_keepsAQuotedTextOnOneLine) {
    EXPECT_EQ(vellumry::text::controlsEscaped("https://a.example/\nb\tc\rd\x1B\x7F"),
              "https://a.example/\\nb\\tc\\rd\\x1B\\x7F");
    // Blanks, backslashes and characters beyond ASCII stay as they are.
    EXPECT_EQ(vellumry::text::controlsEscaped("a b\\n \xCE\xB1"), "a b\\n \xCE\xB1");
}
