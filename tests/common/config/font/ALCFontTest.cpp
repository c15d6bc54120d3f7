/*
 * Checks how a single font record stores its family, file name and style declarations, and what it
 * derives from them. Most tests run a table of inputs against expected results, with a trace
 * naming the failing row. Style, language and feature answers are read back from declaration text
 * given in CSS form, so a test sets that text first and then queries the font. The last test fixes
 * the ordering between two fonts, which also depends on their declarations.
 */
#include "common/config/font/ALCFont.h"

#include <string>

#include <gtest/gtest.h>

namespace {

ALCFont fontWith(const std::string& declarations) {
    ALCFont font("Alpha");
    font.setDeclarations(declarations);
    return font;
}

} // namespace

TEST(Font, newFont_hasFamilyOnlyAndNoFormatOrName) {
    ALCFont font("Plain Serif");
    EXPECT_EQ(font.getFamily(), "Plain Serif");
    EXPECT_EQ(font.getName(), std::nullopt);
    EXPECT_FALSE(font.hasName());
    EXPECT_EQ(font.getFormat(), std::nullopt);
    EXPECT_FALSE(font.hasFormat());
    EXPECT_EQ(font.getFilename(), "");
    EXPECT_FALSE(font.isDefault());
    EXPECT_TRUE(font.getDeclarations().empty());

    // A blank name and an empty format count as not set. Only the has-methods are checked here,
    // not what the getters then return.
    font.setName(" ");
    font.setFormat("");
    EXPECT_FALSE(font.hasName());
    EXPECT_FALSE(font.hasFormat());
}

TEST(Font, setFilename_storesForwardSlashes) {
    ALCFont font("Alpha");
    font.setFilename("fonts\\sub\\Alpha.ttf");
    EXPECT_EQ(font.getFilename(), "fonts/sub/Alpha.ttf");
}

TEST(Font, styleTests_acceptOnlyTheExactKeywords) {
    struct Case {
        const char* declarations;
        bool bold;
        bool italic;
        bool rtl;
    };
    // Only the lower-case keywords count, so the numeric weight 700 is not bold and "Italic" is
    // not italic. Each row lists the three basic flags, and the bold italic answer is worked out
    // from two of them.
    const Case cases[] = {
        {"font-weight: bold; font-style: italic; direction: rtl;", true, true, true},
        {"font-weight: 700;", false, false, false},
        {"font-weight: Bold; font-style: Italic; direction: RTL;", false, false, false},
        {"font-weight: normal; font-style: oblique;", false, false, false},
        {"font-weight:;", false, false, false},
        {"", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declarations);
        const ALCFont font = fontWith(c.declarations);
        EXPECT_EQ(font.isBold(), c.bold);
        EXPECT_EQ(font.isItalic(), c.italic);
        EXPECT_EQ(font.isBoldItalic(), c.bold && c.italic);
        EXPECT_EQ(font.isRtl(), c.rtl);
    }
}

TEST(Font, languageAndFeatures_areEmptyWhenBlank) {
    // One value is a single space and the other two, and both must read back as empty text rather
    // than as spaces.
    const ALCFont plain = fontWith("font-language: ; font-features:  ;");
    EXPECT_EQ(plain.getLanguage(), "");
    EXPECT_FALSE(plain.hasLanguage());
    EXPECT_EQ(plain.getFeatures(), "");
    EXPECT_FALSE(plain.hasSlatewickFeatures());

    const ALCFont smart = fontWith("font-language: ENG; font-features: smcp=1 ss01=0;");
    EXPECT_EQ(smart.getLanguage(), "ENG");
    EXPECT_TRUE(smart.hasLanguage());
    EXPECT_EQ(smart.getFeatures(), "smcp=1 ss01=0");
    EXPECT_TRUE(smart.hasSlatewickFeatures());
}

TEST(Font, getFeaturesInCssFormat_writesOnlyTagValuePairs) {
    struct Case {
        const char* features;
        const char* css;
    };
    // A token needs exactly one equals sign to be written: "liga" has none and "a=b=c" has two, so
    // both are dropped without leaving a stray comma. Tags shorter than four characters are padded
    // with spaces at the end, so "cv2" becomes "cv2 " and a missing tag becomes four spaces. The
    // double space in the second row must not produce an empty pair.
    const Case cases[] = {
        {"smcp=1 ss01=0", R"("smcp" 1, "ss01" 0)"},
        {"smcp=1  liga=0", R"("smcp" 1, "liga" 0)"},
        {"smcp=1 liga", R"("smcp" 1)"},
        {"liga smcp=1", R"("smcp" 1)"},
        {"a=b=c", ""},
        {"cv2=3", R"("cv2 " 3)"},
        {"=1", R"("    " 1)"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.features);
        ALCFont font("Alpha");
        font.addOrModifyDeclaration("font-features", c.features);
        EXPECT_EQ(font.getFeaturesInCssFormat(), c.css);
    }
}

TEST(Font, getFormatFromFilename_readsKnownExtensionsIgnoringCase) {
    struct Case {
        const char* filename;
        const char* format;
    };
    // A dot counts only in the last part of the path, so "fonts.v2/x" has no extension with either
    // kind of slash. An extension without a known format, such as otf here, gives empty text.
    const Case cases[] = {
        {"fonts/Alpha.TTF", "truetype"},
        {"x.woff", "font-woff"},
        {"x.WOFF2", "woff2"},
        {"x.otf", ""},
        {"fonts.v2/x", ""},
        {"fonts.v2\\x", ""},
        {"x", ""},
        {" ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filename);
        EXPECT_EQ(ALCFont::getFormatFromFilename(c.filename), c.format);
    }
}

TEST(Font, compareTo_ordersFamilyThenBoldThenItalic) {
    struct Case {
        const char* family1;
        const char* declarations1;
        const char* family2;
        const char* declarations2;
        int sign;
    };
    // Family decides first and ignores case, so a bold "A" still sorts before a regular "b".
    // Within a family bold outweighs italic, which is why bold alone comes after italic alone.
    // Weight 700 ties with no weight at all, since it does not count as bold.
    const Case cases[] = {
        {"alpha", "", "ALPHA", "", 0},
        {"A", "font-weight: bold;", "b", "", -1},
        {"Alpha", "font-weight: bold;", "Alpha", "font-style: italic;", 1},
        {"Alpha", "font-style: italic;", "Alpha", "", 1},
        {"Alpha", "font-weight: bold;", "Alpha", "font-weight: bold; font-style: italic;", -1},
        {"Alpha", "font-weight: 700;", "Alpha", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.family1) + " " + c.declarations1 + " / " + c.family2 + " " + c.declarations2);
        ALCFont a(c.family1);
        a.setDeclarations(c.declarations1);
        ALCFont b(c.family2);
        b.setDeclarations(c.declarations2);
        const int result = a.compareTo(b);
        // Only the sign is compared, so compareTo may return any magnitude: a result of 5 gives 1
        // - 0 = 1 and -3 gives 0 - 1 = -1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
        // Swapping the two fonts must flip the sign, and a tie must stay a tie, or sorting by this
        // comparison would have no consistent order.
        const int reverse = b.compareTo(a);
        EXPECT_EQ((reverse > 0) - (reverse < 0), -c.sign);
    }
}
