/*
 * Checks the palette table first and then the lookups and blends that answer in "#RRGGBB" form.
 * Row 0 of the table holds the shade names and column 0 the hue names, and the table's colours
 * have no "#". A shade can be asked for as text or as a number, and numbers between or beyond the
 * listed shades are worked out from neighbouring colours. Unknown hues and unusable shades give
 * black, so black alone does not tell a failed lookup from a real colour.
 */
#include "common/utils/ALCMaterialDesignColors.h"

#include "common/utils/Regex.h"

#include <gtest/gtest.h>

#include <string>

using Colors = ALCMaterialDesignColors;

TEST(ALCMaterialDesignColors, palette_hasHeaderAndFilledCellsPerHue) {
    static const vellumry::Regex kHexDigits("[0-9A-F]{6}");
    // The rows below rely on this column, so a shifted header stops the test at once.
    ASSERT_EQ(Colors::COLORS[0][Colors::COLUMN_500], "500");
    for (std::size_t row = 1; row < Colors::COLORS.size(); ++row) {
        const auto& cells = Colors::COLORS[row];
        SCOPED_TRACE(std::string(cells[0]));
        std::size_t filled = 0;
        // Column 0 is the hue's name and must not be counted as a colour.
        for (std::size_t column = 1; column < cells.size(); ++column) {
            if (!cells[column].empty()) {
                EXPECT_TRUE(kHexDigits.matches(cells[column]));
                ++filled;
            }
        }
        // Sixteen full hues, three without accents, then Black and White.
        const std::size_t expected = row <= 16 ? 14 : (row <= 19 ? 10 : 1);
        // Fourteen cells are ten shades and four accents. Black and White fill one cell each.
        EXPECT_EQ(filled, expected);
        // Blank cells fall back to the "500" cell, so a row without it would have nothing to fall
        // back to.
        EXPECT_FALSE(cells[Colors::COLUMN_500].empty());
    }
    EXPECT_EQ(Colors::COLORS[21][0], "White");
}

TEST(ALCMaterialDesignColors, getColorByShadeText_findsColumnsIgnoringCaseWithFallbacks) {
    struct Case {
        const char* hue;
        const char* shade;
        const char* expected;
    };
    // An exact column comes first: "A100" finds its own accent colour, not that of shade 100.
    // "A150" has no column, so its digits are used and the answer equals that for the number 150
    // in the next test. Text without digits, such as "none", leaves nothing to look up and gives
    // black.
    const Case cases[] = {
        {"Green", "500", "#4CAF50"},
        {"green", "a400", "#00E676"},
        {"Green", "A400", "#00E676"},
        {"Indigo", "500", "#3F51B5"},
        {"blue grey", "500", "#607D8B"},
        {"Red", "A700", "#D50000"},
        {"Brown", "A200", "#795548"}, // blank accent cell: the "500" cell
        {"White", "A100", "#FFFFFF"},
        {"Black", "200", "#000000"},
        {"Green", "A150", "#B6DEB8"}, // no column: its digits, 150
        {"Green", "A100", "#B9F6CA"},
        {"Green", "", "#000000"},
        {"Green", "none", "#000000"},
        {"Mauve", "500", "#000000"},
        {"", "500", "#000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hue) + " " + c.shade);
        EXPECT_EQ(Colors::getColor(c.hue, std::string_view(c.shade)), c.expected);
    }
}

TEST(ALCMaterialDesignColors, getColorByShadeNumber_interpolatesAndExtrapolates) {
    struct Case {
        const char* hue;
        int shade;
        const char* expected;
    };
    // Beyond 900 the colour keeps moving: Green's red channel is 27 at 900 and 8 at 1000. Channels
    // that would fall below 0 stay there, as in Red at 1450. Negative shades are refused and give
    // black, whereas 0 is valid and gives white.
    const Case cases[] = {
        {"Green", 900, "#1B5E20"},  // listed shades as they are
        {"Green", 150, "#B6DEB8"},  // halfway between 100 and 200
        {"Grey", 320, "#D9D9D9"},
        {"Grey", 350, "#CECECE"},
        {"Green", 0, "#FFFFFF"},    // white to "50" below 50
        {"Green", 25, "#F3FAF4"},
        {"Green", 75, "#D8EDD9"},   // "50" to "100"
        {"Green", 1000, "#083F0E"}, // beyond 900
        {"Red", 1450, "#640000"},   // extrapolation clamps at 0
        {"Black", 850, "#000000"},
        {"Mauve", 150, "#000000"},
        {"Green", -1, "#000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hue) + " " + std::to_string(c.shade));
        EXPECT_EQ(Colors::getColor(c.hue, c.shade), c.expected);
    }
}

TEST(ALCMaterialDesignColors, getColumnForColorAndHasColor_useTheHeaderRow) {
    // The result is an index into a row of COLORS. Column 0 belongs to the hue names, so "50" is 1
    // and "500" is 6.
    EXPECT_EQ(Colors::getColumnForColor("500"), 6);
    EXPECT_EQ(Colors::getColumnForColor("50"), 1);
    EXPECT_EQ(Colors::getColumnForColor("a700"), 14);
    EXPECT_EQ(Colors::getColumnForColor("550"), -1);
    EXPECT_EQ(Colors::getColumnForColor(""), -1); // the header's empty first cell is no column

    EXPECT_TRUE(Colors::hasColor("Green", "A100"));
    // A blank cell counts as no colour here, although getColor still answers for Brown and Black
    // through the "500" cell.
    EXPECT_FALSE(Colors::hasColor("Brown", "A100"));
    EXPECT_FALSE(Colors::hasColor("Black", "200"));
    EXPECT_FALSE(Colors::hasColor("Mauve", "500"));
    EXPECT_FALSE(Colors::hasColor("Green", "550"));
}

TEST(ALCMaterialDesignColors, blends_keepFirstForUnreadableTextAndClampOnlyBeyond) {
    struct Case {
        const char* first;
        const char* second;
        int percent;
        const char* midpoint;
        const char* extrapolated;
    };
    // The midpoint lies percent of the way from first to second, and the fraction is dropped: half
    // of 255 is 127, or 7F. Extrapolation goes that share further past second: from 16 to 32 at
    // 100 percent gives 48, so 10 and 20 lead to 30 in hexadecimal. A first colour returned for
    // unreadable input is unchanged, while a computed one is in capitals.
    const Case cases[] = {
        {"#000000", "#FFFFFF", 50, "#7F7F7F", "#FFFFFF"},
        {"#ffffff", "#000000", 0, "#FFFFFF", "#000000"},
        {"#FFFFFF", "#000000", 50, "#7F7F7F", "#000000"},
        {"#102030", "#203040", 100, "#203040", "#304050"},
        {"#FFF", "#000000", 50, "#FFF", "#FFF"},        // six characters or fewer: the first
        {"#000000", "#FFF", 50, "#000000", "#000000"},
        {"#GG0000", "#000000", 50, "#GG0000", "#GG0000"}, // not hexadecimal: the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second);
        EXPECT_EQ(Colors::getMidpointColor(c.first, c.second, c.percent), c.midpoint);
        EXPECT_EQ(Colors::getExtrapolateColor(c.first, c.second, c.percent), c.extrapolated);
    }
}
