/*
 * Turns a hue name and a shade into a "#RRGGBB" text. The constant COLORS table answers shades
 * that have a filled cell; other shade numbers are blended from neighbouring columns or continued
 * beyond the last one. The two getColor overloads call each other: the text one passes a shade
 * that names no column on as a number, and the numeric one fetches the colours it blends through
 * the text one. Both blending methods run through blendColors and differ just in the formula they
 * hand it.
 */
#include "common/utils/ALCMaterialDesignColors.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/ColorChannels.h"
#include "common/utils/TextCompare.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

// clang-format off
const std::array<std::array<std::string_view, 15>, 22> ALCMaterialDesignColors::COLORS = {{
    {"", "50", "100", "200", "300", "400", "500", "600", "700", "800", "900", "A100", "A200", "A400", "A700"},
    {"Red", "FFEBEE", "FFCDD2", "EF9A9A", "E57373", "EF5350", "F44336", "E53935", "D32F2F", "C62828", "B71C1C", "FF8A80", "FF5252", "FF1744", "D50000"},
    {"Pink", "FCE4EC", "F8BBD0", "F48FB1", "F06292", "EC407A", "E91E63", "D81B60", "C2185B", "AD1457", "880E4F", "FF80AB", "FF4081", "F50057", "C51162"},
    {"Purple", "F3E5F5", "E1BEE7", "CE93D8", "BA68C8", "AB47BC", "9C27B0", "8E24AA", "7B1FA2", "6A1B9A", "4A148C", "EA80FC", "E040FB", "D500F9", "AA00FF"},
    {"Deep Purple", "EDE7F6", "D1C4E9", "B39DDB", "9575CD", "7E57C2", "673AB7", "5E35B1", "512DA8", "4527A0", "311B92", "B388FF", "7C4DFF", "651FFF", "6200EA"},
    {"Indigo", "E8EAF6", "C5CAE9", "9FA8DA", "7986CB", "5C6BC0", "3F51B5", "3949AB", "303F9F", "283593", "1A237E", "8C9EFF", "536DFE", "3D5AFE", "304FFE"},
    {"Blue", "E3F2FD", "BBDEFB", "90CAF9", "64B5F6", "42A5F5", "2196F3", "1E88E5", "1976D2", "1565C0", "0D47A1", "82B1FF", "448AFF", "2979FF", "2962FF"},
    {"Light Blue", "E1F5FE", "B3E5FC", "81D4FA", "4FC3F7", "29B6F6", "03A9F4", "039BE5", "0288D1", "0277BD", "01579B", "80D8FF", "40C4FF", "00B0FF", "0091EA"},
    {"Cyan", "E0F7FA", "B2EBF2", "80DEEA", "4DD0E1", "26C6DA", "00BCD4", "00ACC1", "0097A7", "00838F", "006064", "84FFFF", "18FFFF", "00E5FF", "00B8D4"},
    {"Teal", "E0F2F1", "B2DFDB", "80CBC4", "4DB6AC", "26A69A", "009688", "00897B", "00796B", "00695C", "004D40", "A7FFEB", "64FFDA", "1DE9B6", "00BFA5"},
    {"Green", "E8F5E9", "C8E6C9", "A5D6A7", "81C784", "66BB6A", "4CAF50", "43A047", "388E3C", "2E7D32", "1B5E20", "B9F6CA", "69F0AE", "00E676", "00C853"},
    {"Light Green", "F1F8E9", "DCEDC8", "C5E1A5", "AED581", "9CCC65", "8BC34A", "7CB342", "689F38", "558B2F", "33691E", "CCFF90", "B2FF59", "76FF03", "64DD17"},
    {"Lime", "F9FBE7", "F0F4C3", "E6EE9C", "DCE775", "D4E157", "CDDC39", "C0CA33", "AFB42B", "9E9D24", "827717", "F4FF81", "EEFF41", "C6FF00", "AEEA00"},
    {"Yellow", "FFFDE7", "FFF9C4", "FFF59D", "FFF176", "FFEE58", "FFEB3B", "FDD835", "FBC02D", "F9A825", "F57F17", "FFFF8D", "FFFF00", "FFEA00", "FFD600"},
    {"Amber", "FFF8E1", "FFECB3", "FFE082", "FFD54F", "FFCA28", "FFC107", "FFB300", "FFA000", "FF8F00", "FF6F00", "FFE57F", "FFD740", "FFC400", "FFAB00"},
    {"Orange", "FFF3E0", "FFE0B2", "FFCC80", "FFB74D", "FFA726", "FF9800", "FB8C00", "F57C00", "EF6C00", "E65100", "FFD180", "FFAB40", "FF9100", "FF6D00"},
    {"Deep Orange", "FBE9E7", "FFCCBC", "FFAB91", "FF8A65", "FF7043", "FF5722", "F4511E", "E64A19", "D84315", "BF360C", "FF9E80", "FF6E40", "FF3D00", "DD2C00"},
    {"Brown", "EFEBE9", "D7CCC8", "BCAAA4", "A1887F", "8D6E63", "795548", "6D4C41", "5D4037", "4E342E", "3E2723", "", "", "", ""},
    {"Grey", "FAFAFA", "F5F5F5", "EEEEEE", "E0E0E0", "BDBDBD", "9E9E9E", "757575", "616161", "424242", "212121", "", "", "", ""},
    {"Blue Grey", "ECEFF1", "CFD8DC", "B0BEC5", "90A4AE", "78909C", "607D8B", "546E7A", "455A64", "37474F", "263238", "", "", "", ""},
    {"Black", "", "", "", "", "", "000000", "", "", "", "", "", "", "", ""},
    {"White", "", "", "", "", "", "FFFFFF", "", "", "", "", "", "", "", ""},
}};
// clang-format on

namespace {

using Row = std::array<std::string_view, 15>;

// Returns a pointer into the constant table, so it stays valid for the whole run; nullptr means
// the hue is unknown. The name is compared ignoring case.
const Row* rowOfHue(std::string_view hue) {
    const auto& rows = ALCMaterialDesignColors::COLORS;
    // Row 0 is the header, never a hue.
    const auto row = std::find_if(rows.begin() + 1, rows.end(), [hue](const Row& candidate) {
        return vellumry::equalsIgnoreCase(candidate[0], hue);
    });
    return row == rows.end() ? nullptr : &*row;
}

// A channel computed in double precision, truncated toward zero; kept within
// the int range so that extreme percentages cannot overflow the conversion.
int truncatedChannel(double value) {
    // Both int32 limits are exact in a double. Clamping has to come before the cast, because
    // converting an out-of-range double to an integer is undefined.
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    return static_cast<int>(std::clamp(std::trunc(value), lowest, highest));
}

void appendChannel(std::string& out, int channel) {
    char digits[16];
    // Pads to two digits, so 10 becomes "0A". Two is the minimum width: the channel must lie
    // within 0 to 255 for the result to keep six digits.
    std::snprintf(digits, sizeof digits, "%02X", static_cast<uint32_t>(channel));
    out += digits;
}

// Blends the two colours channel by channel with `blend(first, second)`;
// `first` unchanged when either is not a "#RRGGBB" text.
template <typename Blend>
std::string blendColors(std::string_view first, std::string_view second, Blend blend) {
    // Both texts need at least seven characters, since the channels are read from position 1,
    // behind the "#".
    if (first.size() <= 6 || second.size() <= 6) {
        return std::string(first);
    }
    const auto from = vellumry::color::readChannels(first, 1);
    const auto to = vellumry::color::readChannels(second, 1);
    if (!from || !to) {
        return std::string(first);
    }
    std::string result = "#";
    appendChannel(result, blend(from->red, to->red));
    appendChannel(result, blend(from->green, to->green));
    appendChannel(result, blend(from->blue, to->blue));
    return result;
}

} // namespace

int ALCMaterialDesignColors::getColumnForColor(std::string_view shade) {
    const Row& header = COLORS[0];
    // Column 0 holds the hue names, so the search starts at 1 and a found column is greater than
    // 0.
    for (int column = 1; column < static_cast<int>(header.size()); ++column) {
        if (vellumry::equalsIgnoreCase(header[static_cast<std::size_t>(column)], shade)) {
            return column;
        }
    }
    return -1;
}

bool ALCMaterialDesignColors::hasColor(std::string_view hue, std::string_view shade) {
    const Row* row = rowOfHue(hue);
    const int column = getColumnForColor(shade);
    // The tests run left to right: the row and the column must be known before the cell is read. A
    // blank cell answers false, although getColor still gives a colour for it.
    return row != nullptr && column > 0 && ALCStringUtils::isNotBlank((*row)[static_cast<std::size_t>(column)]);
}

std::string ALCMaterialDesignColors::getColor(std::string_view hue, std::string_view shade) {
    const Row* row = rowOfHue(hue);
    if (row == nullptr) {
        return std::string(BLACK);
    }
    const int column = getColumnForColor(shade);
    if (column < 0) {
        // A shade that is no column ("150", "A150") is read as a number.
        const int32_t number = ALCStringUtils::getIntFromString(shade);
        // getIntFromString answers 0 for a text without digits, so the text "0" cannot be told
        // from no number and gives BLACK. Shade 0 as a colour is reached just through the numeric
        // overload.
        return number >= 1 ? getColor(hue, number) : std::string(BLACK);
    }
    std::string_view cell = (*row)[static_cast<std::size_t>(column)];
    // A hue without a cell in this column falls back to its 500 colour, so a known hue with a
    // known column does not end in BLACK for lack of a cell.
    if (ALCStringUtils::isBlank(cell)) {
        cell = (*row)[COLUMN_500];
    }
    return "#" + std::string(cell);
}

std::string ALCMaterialDesignColors::getColor(std::string_view hue, int shade) {
    const std::string shadeText = std::to_string(shade);
    // Shades with a filled cell are answered from the table first, so the ranges below handle just
    // the numbers in between and the blank cells.
    if (hasColor(hue, shadeText)) {
        return getColor(hue, std::string_view(shadeText));
    }
    if (shade >= 101 && shade <= 900) {
        // Shade 250 gives low 200 and 50 percent. For "Red" that blends EF9A9A and E57373: 239 and
        // 229 give 234, 154 and 115 give 134.5, cut to 134, so the result is "#EA8686". Shade 900
        // comes here when the hue has no cell for it; it then asks for "1000", which is
        // extrapolated from 800 and 900, and the recursion ends.
        const int low = shade / 100 * 100;
        return getMidpointColor(getColor(hue, std::string_view(std::to_string(low))),
                                getColor(hue, std::string_view(std::to_string(low + 100))), shade - low);
    }
    // Between white and the 50 column one shade step is 2 percent: 0 is white, 25 lies halfway and
    // 50 is the column itself.
    if (shade >= 0 && shade <= 50) {
        return getMidpointColor(WHITE, getColor(hue, std::string_view("50")), 2 * shade);
    }
    // Again 2 percent a step, now from the 50 to the 100 column: 75 gives 50 percent and 100 gives
    // 100 percent.
    if (shade >= 51 && shade <= 100) {
        return getMidpointColor(getColor(hue, std::string_view("50")), getColor(hue, std::string_view("100")),
                                2 * shade - 100);
    }
    // Shade 950 continues the step from 800 to 900 by half. For "Red", C62828 to B71C1C, that is
    // 183 - 7.5 = 175.5, cut to 175, and 28 - 6 = 22, so "#AF1616".
    if (shade >= 901) {
        return getExtrapolateColor(getColor(hue, std::string_view("800")), getColor(hue, std::string_view("900")),
                                   shade - 900);
    }
    // Just negative shades come this far, as the ranges above cover everything from 0 up.
    return std::string(BLACK);
}

std::string ALCMaterialDesignColors::getMidpointColor(std::string_view first, std::string_view second, int percent) {
    const double fraction = percent / 100.0;
    return blendColors(first, second, [fraction](int from, int to) {
        // The percentage is not limited here; getColor passes 0 to 100, which keeps the channel
        // between its two ends.
        return truncatedChannel(from + fraction * (to - from));
    });
}

std::string ALCMaterialDesignColors::getExtrapolateColor(std::string_view first, std::string_view second,
                                                         int percent) {
    const double fraction = percent / 100.0;
    return blendColors(first, second, [fraction](int from, int to) {
        // Counts from the second colour, so 0 percent gives `second`. The clamp is needed because
        // the step can leave the byte range: "Red" at shade 5000 would give 183 - 41 * 15 = -432,
        // which becomes 0.
        return std::clamp(truncatedChannel(to + fraction * (to - from)), 0, 255);
    });
}
