#include "common/utils/ALCStringUtils.h"

#include <gtest/gtest.h>

#include "common/utils/Device.h"
#include "common/utils/Log.h"
#include "common/utils/Regex.h"

using S = ALCStringUtils;

namespace {
const std::string kEmoji = "\xF0\x9F\x98\x80";
} // namespace

TEST(StringUtilsRewriteTests, cuttingCountsCharacters) {
    EXPECT_EQ(S::left("abc", 5), "abc");
    EXPECT_EQ(S::left("\xC3\xA9t\xC3\xA9", 2), "\xC3\xA9t");
    EXPECT_EQ(S::right("abc", 3), "abc");
    EXPECT_EQ(S::right("abcdef", 2), "ef");
    EXPECT_EQ(S::right("a" + kEmoji, 1), kEmoji);
    EXPECT_EQ(S::reverse("ab" + kEmoji + "c"), "c" + kEmoji + "ba");
}

TEST(StringUtilsRewriteTests, stripTags_removesTagsAlsoWhenTheirAttributesSpanLines) {
    EXPECT_EQ(S::stripTags("a<b>c</b>d"), "acd");
    EXPECT_EQ(S::stripTags("a<span\n class=\"x\">c</span>"), "ac");
    EXPECT_EQ(S::stripTags("1 < 2 > 0"), "1  0");
    EXPECT_EQ(S::stripTags("a < b"), "a < b");
    EXPECT_EQ(S::stripTags("<<>x>"), "x>");
    EXPECT_EQ(S::stripTags(std::string(100000, '<')), std::string(100000, '<'));
}

TEST(StringUtilsRewriteTests, recursiveReplaceSettlesOrStops) {
    const vellumry::Regex emptyElement("<b></b>");
    EXPECT_EQ(S::recursiveReplaceAll("x<b><b></b></b>y", emptyElement, ""), "xy");
    vellumry::log::Capture capture;
    const vellumry::Regex growing("a");
    EXPECT_LT(S::recursiveReplaceAll("a", growing, "aa").size(), 100'000U);
    EXPECT_EQ(capture.lines().size(), 1U);
}

TEST(StringUtilsRewriteTests, paddingAndSpacing) {
    EXPECT_EQ(S::padWithInitialZeros("7", 3), "007");
    EXPECT_EQ(S::padWithInitialZeros(-5, 3), "0-5");
    EXPECT_EQ(S::padWithInitialZeros(1234, 3), "1234");
    EXPECT_EQ(S::padWithTrailingSpaces("abcd", 2), "abcd");
    EXPECT_EQ(S::padWithTrailingSpaces("\xC3\xA9", 3), "\xC3\xA9  ");
    EXPECT_EQ(S::spaces(0), "");
    EXPECT_EQ(S::spaces(-2), "");
    EXPECT_EQ(S::spaces(2), "  ");
    EXPECT_EQ(S::spaceOutCharacters("abcdefg", 3), "abc def g");
    EXPECT_EQ(S::spaceOutCharacters("abc", 0), "abc");
}

TEST(StringUtilsRewriteTests, lineBreaksMarksAndPunctuation) {
    EXPECT_EQ(S::convertToWindowsNewLines("a\nb\r\nc"), "a\r\nb\r\nc");
    EXPECT_EQ(S::convertToSimpleNewLines("a\r\nb\rc"), "a\nb\rc");
    const std::string bom(S::UTF8_BOM);
    EXPECT_EQ(S::removeUTF8BOM(bom + bom + "x"), bom + "x");
    EXPECT_EQ(S::removeUTF8BOM("x" + bom), "x" + bom);
    const std::string rlm(S::RIGHT_TO_LEFT_MARK);
    EXPECT_EQ(S::removeRTLMarkers(rlm + "a" + rlm + "b"), "ab");
    EXPECT_EQ(S::removeEndPunctuation("Matthew 5:"), "Matthew 5");
    EXPECT_EQ(S::removeEndPunctuation("..."), "");
    EXPECT_EQ(S::removeEndPunctuation("a!"), "a!");
    EXPECT_EQ(S::removeDoubleSpaces("a  b   c"), "a b c");
    EXPECT_EQ(S::removeDoubleSpaces("a b\t\tc"), "a b\t\tc");
    EXPECT_EQ(S::quoteString("\""), "\"");
    EXPECT_EQ(S::quoteString("\"a\""), "\"a\"");
    EXPECT_EQ(S::quoteString("a\""), "\"a\"\"");
}

TEST(StringUtilsRewriteTests, accentsAndMixedCase) {
    EXPECT_EQ(S::stripAccents("\xC3\x89l\xC3\xA9phant"), "Elephant");
    EXPECT_EQ(S::stripAccents("\xE1\xBB\x87"), "e");  // ệ loses both marks
    EXPECT_EQ(S::stripAccents("\xD7\xA9\xD6\xBC"), "\xD7\xA9\xD6\xBC"); // Hebrew points are outside the block
    EXPECT_EQ(S::toMixedCase("JOHN-PAUL smith"), "John-Paul Smith");
    EXPECT_EQ(S::toMixedCase("dr.who o'neil"), "Dr.who O'neil");
    EXPECT_EQ(S::toMixedCase("\xC3\x89T\xC3\x89"), "\xC3\x89t\xC3\xA9");
}

TEST(StringUtilsRewriteTests, timesDropWholeUnits) {
    EXPECT_EQ(S::formatMillisecondsAsMinutesSeconds(3'725'000), "02:05");
    EXPECT_EQ(S::formatMillisecondsAsHoursMinutesSeconds(360'000'000), "100:00:00");
    EXPECT_EQ(S::formatMillisecondsAsHoursMinutesSeconds(999), "00:00:00");
    EXPECT_EQ(S::formatMillisecondsAsHoursMinutesSeconds(3'725'000), "01:02:05");
}

TEST(StringUtilsRewriteTests, fileSizesInTheDeviceLocale) {
    vellumry::device::Override english({.localeId = "en_US"});
    struct Case {
        int64_t bytes;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},           {-3, "0"},           {1023, "1,023 B"},      {1024, "1 KB"},
        {1536, "1.5 KB"},   {1048575, "1,024 KB"}, {1048576, "1 MB"},    {1099511627776LL * 3, "3 TB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(S::getFileSizeAsString(c.bytes), c.text);
    }
    EXPECT_EQ(S::getFileSizeAsStringInKb(1023), "0 KB");
    EXPECT_EQ(S::getFileSizeAsStringInKb(0), "0 KB");
    EXPECT_EQ(S::getFileSizeAsStringInKb(5'000'000), "4,882 KB");
    vellumry::device::Override german({.localeId = "de_DE"});
    EXPECT_EQ(S::getFileSizeAsString(1536), "1,5 KB");
}

TEST(StringUtilsRewriteTests, characterCodesBecomeCharacters) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"x\\u0042y U+0044", "xBy D"},
        {"x\\\\u0042", "x\\\\u0042"},
        {"A\\u0042C", "A\xD0\xAC"},                     // C is read as a digit: U+042C
        {"\\ud83d\\ude00", "\xF0\x9F\x98\x80"},          // two halves join
        {"\\ud83d", "\xEF\xBF\xBD"},                     // a lone half cannot be kept
        {"\\u10041", "A"},                               // only the low 16 bits count
        {"\\u0024 \\u005c", "$ \\"},                     // produced characters are literal
        {"U+", "U+"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(S::convertCharCodesToString(c.text), c.expected);
    }
}

TEST(StringUtilsRewriteTests, xmlEscaping) {
    EXPECT_EQ(S::encodeAmpForXml("a &amp; b & c &lt;"), "a &amp; b &amp; c &amp;lt;");
    EXPECT_EQ(S::encodeForXml("<a href=\"x\">'&'</a>"),
              "&lt;a href=&quot;x&quot;&gt;&apos;&amp;&apos;&lt;/a&gt;");
    EXPECT_EQ(S::convertLtGtToAngleBrackets("&lt;b&gt;"), "<b>");
    EXPECT_EQ(S::convertLtGtToAngleBrackets("  "), "  ");
}

TEST(StringUtilsRewriteTests, listedInlineTagsAreKept) {
    const std::vector<std::string> tags{"b", "i"};
    const std::vector<std::string> emptyTags{"br"};
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"x <B>y</B> <i>z <br/> <u>w</u> 1<2", "x <b>y</b> &lt;i&gt;z <br/> &lt;u&gt;w&lt;/u&gt; 1&lt;2"},
        {"<b><i>x</b></i>", "&lt;b&gt;<i>x&lt;/b&gt;</i>"}, // crossed tags: the outer one is escaped
        {"</b>", "&lt;/b&gt;"},
        {"<b class=\"a>b\">t</b>", "<b class=\"a>b\"&gt;t</b>"}, // a tag ends at its first bracket
        {"<br>", "&lt;br&gt;"},
        {"a > b", "a &gt; b"},
        {"<b class=\"x\" id=\"y\">t</b>", "<b class=\"x\" id=\"y\">t</b>"}, // every attribute is kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(S::convertAngleBracketsForXml(c.text, tags, emptyTags), c.expected);
    }
    // Markers with numbers of two digits are restored too.
    std::string many;
    for (int i = 0; i < 12; ++i) {
        many += "<b>" + std::to_string(i) + "</b>";
    }
    EXPECT_EQ(S::convertAngleBracketsForXml(many, tags), many);
    EXPECT_EQ(S::convertAngleBracketsForXml("<br/>", tags), "&lt;br/&gt;");
    // An unclosed tag with many attributes is escaped at once, not searched forever.
    std::string unclosed = "<b";
    for (int i = 0; i < 40; ++i) {
        unclosed += " a" + std::to_string(i) + "=\"v\"";
    }
    EXPECT_EQ(S::convertAngleBracketsForXml(unclosed, tags).substr(0, 8), "&lt;b a0");
}
