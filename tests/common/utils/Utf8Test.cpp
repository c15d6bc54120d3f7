/*
 * Checks the utf8 functions on literal strings and generated texts: counting, validity, repair,
 * walking, offsets, encoding and ordering. Walking works through one position variable, which next
 * moves forward and previous moves back. Quick routes are held against slow ones, such as
 * offsetOfCodePoint against repeated next calls, and a WorkMeter counts the steps of isValid.
 * Broken sequences are spelled as byte escapes, since no character literal can hold them.
 */
#include "common/utils/Utf8.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

using namespace vellumry;

// The two counts differ only beyond U+FFFF: the letter and the emoji take 1 + 4 bytes, are 2 code
// points and need 1 + 2 = 3 units.
TEST(Utf8, countsCodePointsAndUtf16Units) {
    struct Case {
        const char* text;
        std::size_t codePoints;
        std::size_t utf16Units;
    };
    const Case cases[] = {
        {"", 0, 0},
        {"abc", 3, 3},
        {"\xC3\xA9t\xC3\xA9", 3, 3},             // été
        {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", 4, 4}, // Hebrew
        {"a\xF0\x9F\x98\x80", 2, 3},             // emoji outside the BMP
        {"\xFF", 1, 1},                          // a stray byte is one U+FFFD
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(utf8::codePointCount(c.text), c.codePoints);
        EXPECT_EQ(utf8::utf16Length(c.text), c.utf16Units);
    }
}

// ASCII is passed in blocks of eight bytes: a bad or a good sequence is seen
// wherever it falls in or after a block.
TEST(Utf8, isValid_seesEverySequenceWhereverItFalls) {
    // Lengths 0 to 20 give no full block, one or two, with up to seven bytes left over.
    for (std::size_t at = 0; at <= 20; ++at) {
        SCOPED_TRACE(at);
        const std::string ascii(at, 'a');
        EXPECT_FALSE(utf8::isValid(ascii + "\xFF" + ascii));
        EXPECT_FALSE(utf8::isValid(ascii + "\xE2\x82"));
        EXPECT_TRUE(utf8::isValid(ascii + "\xE2\x82\xAC" + ascii));
        EXPECT_TRUE(utf8::isValid(ascii));
    }
}

TEST(Utf8, sanitizeReplacesIllFormedSequences) {
    EXPECT_EQ(utf8::sanitize("ok"), "ok");
    // The literal is split because b is a hex digit and would otherwise join the escape before it.
    EXPECT_EQ(utf8::sanitize("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(utf8::sanitize("\xE2\x82"), "\xEF\xBF\xBD");   // truncated sequence
    // A0 cannot follow ED, so the three bytes are replaced one by one, while the cut-off E2 82
    // above is a valid beginning and gives a single replacement.
    EXPECT_EQ(utf8::sanitize("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"); // encoded surrogate
    EXPECT_TRUE(utf8::isValid("\xEF\xBF\xBD"));
    EXPECT_FALSE(utf8::isValid("\xC0\x80"));
}

TEST(Utf8, walksForwardAndBackward) {
    // Lengths 1, 2 and 4 put the characters at offsets 0, 1 and 3 and the end at 7. Stepping back
    // from 7 therefore lands on 3, the offset of code point 2.
    const std::string text = "a\xC3\xA9\xF0\x9F\x98\x80";
    std::size_t pos = 0;
    EXPECT_EQ(utf8::next(text, pos), U'a');
    EXPECT_EQ(utf8::next(text, pos), U'\u00E9');
    EXPECT_EQ(utf8::next(text, pos), U'\U0001F600');
    EXPECT_EQ(pos, text.size());
    EXPECT_EQ(utf8::previous(text, pos), U'\U0001F600');
    EXPECT_EQ(pos, 3U);
    EXPECT_EQ(utf8::offsetOfCodePoint(text, 2), 3U);
    EXPECT_EQ(utf8::offsetOfCodePoint(text, 9), text.size());
}

TEST(Utf8, offsetsAndAsciiRuns_agreeWithWalkingOneByOne) {
    // Long ASCII runs are passed eight bytes at a time: a character beyond
    // ASCII or a broken byte at every place around the eight-byte steps.
    for (const std::string_view odd : {"\xC3\xA9", "\xF0\x9F\x98\x80", "\xFF"}) {
        for (std::size_t at = 0; at <= 18; ++at) {
            std::string text(18, 'a');
            text.insert(at, odd);
            SCOPED_TRACE(std::to_string(at) + " " + std::string(odd));
            std::size_t walked = 0;
            // The text holds 19 characters, the broken byte counting as one, so indexes 19 to 21
            // must stay at the end. That is why next is called only while walked is inside the
            // text.
            for (std::size_t index = 0; index <= 21; ++index) {
                EXPECT_EQ(utf8::offsetOfCodePoint(text, index), walked) << index;
                if (walked < text.size()) {
                    utf8::next(text, walked);
                }
            }
            EXPECT_EQ(utf8::asciiRunLength(text, 0), at);
            // The third argument caps the run: with at = 9 the result is 5, with at = 3 it is 3.
            EXPECT_EQ(utf8::asciiRunLength(text, 0, 5), std::min<std::size_t>(at, 5));
            EXPECT_EQ(utf8::asciiRunLength(text, at + odd.size()), text.size() - at - odd.size());
        }
    }
    EXPECT_EQ(utf8::asciiRunLength("abc", 7), 0U);
}

TEST(Utf8, encodesAndRoundTripsThroughIcu) {
    EXPECT_EQ(utf8::encode(U'\u05D0'), "\xD7\x90");
    // A lone surrogate is no character, so U+FFFD is encoded in its place.
    EXPECT_EQ(utf8::encode(0xD800), "\xEF\xBF\xBD");
    const std::string text = "x\xF0\x9F\x98\x80y";
    EXPECT_EQ(utf8::toUnicode(text).length(), 4);
    EXPECT_EQ(utf8::fromUnicode(utf8::toUnicode(text)), text);
}

// Characters beyond U+FFFF come before U+E000 to U+FFFF here, the reverse of their byte order in
// UTF-8: U+1D11E starts with the unit D834, which is below E000.
TEST(Utf8, compareAsUtf16OrdersLikeUtf16CodeUnits) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {
        {"a", "b", -1},
        {"ab", "a", 1},
        {"", "", 0},
        {"", "a", -1},
        {"\uD7FF", "\U0001D11E", -1},  // below the surrogates
        {"\U0001D11E", "\uE000", -1},  // a surrogate pair before the private-use area
        {"\U0001D11E", "\uFFFD", -1},
        {"\U0001D11E", "\U0001D11F", -1},
        {"x\uFFFD", "x\U00010000", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const int order = utf8::compareAsUtf16(c.a, c.b);
        EXPECT_EQ((order > 0) - (order < 0), c.order);
    }
}

// The check looks at each byte once, however the text mixes ASCII runs,
// longer sequences and a bad byte at its very end.
TEST(Utf8, isValid_looksAtEachByteOnce) {
    const struct {
        const char* name;
        std::string_view piece;
        bool valid;
    } cases[] = {
        {"ASCII", "In the beginning ", true},
        {"two-byte letters", "\xC3\xA9\xC3\xA8", true},
        {"ASCII and three-byte letters in turn", "a\xE0\xA4\x95 ", true},
        {"four-byte letters", "\xF0\x9F\x93\x96", true},
        {"written replacement characters", "\xEF\xBF\xBD.", true},
        {"a bad byte at the end", "words ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t steps[3] = {};
        for (std::size_t scale = 0; scale < 3; ++scale) {
            std::string text;
            for (std::size_t i = 0; i < (std::size_t{1000} << scale); ++i) {
                text += c.piece;
            }
            if (!c.valid) {
                text += '\xFF';
            }
            WorkMeter meter;
            EXPECT_EQ(utf8::isValid(text, &meter), c.valid);
            EXPECT_EQ(meter.steps(), text.size());
            steps[scale] = meter.steps();
        }
        // Doubling the text may at most double the work. With the bad byte, 6 * 1000 + 1 = 6001
        // steps allow 12002, and the next text takes 12001.
        EXPECT_LE(steps[1], 2 * steps[0]);
        EXPECT_LE(steps[2], 4 * steps[0]);
    }
}
