/*
 * Answers questions about one code point from ICU's character data and translates ICU's category
 * and direction values into the numbers used here. The direction is worked out in the constructor
 * and kept, while the name, the category and the letter tests are looked up from the code point at
 * each call. Both translations are array lookups, which is why the compile-time check on row order
 * matters.
 */
#include "common/config/ALCCharacterInfo.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <limits>
#include <utility>

#include <unicode/uchar.h>

namespace {

// Our numbering of the general categories, by ICU's. Ours skips 17, so from
// private use on the two differ by one.
constexpr std::array<std::pair<UCharCategory, int8_t>, U_CHAR_CATEGORY_COUNT> kCategoryNumbers = {{
    {U_UNASSIGNED, 0},
    {U_UPPERCASE_LETTER, 1},
    {U_LOWERCASE_LETTER, 2},
    {U_TITLECASE_LETTER, 3},
    {U_MODIFIER_LETTER, 4},
    {U_OTHER_LETTER, 5},
    {U_NON_SPACING_MARK, 6},
    {U_ENCLOSING_MARK, 7},
    {U_COMBINING_SPACING_MARK, 8},
    {U_DECIMAL_DIGIT_NUMBER, 9},
    {U_LETTER_NUMBER, 10},
    {U_OTHER_NUMBER, 11},
    {U_SPACE_SEPARATOR, 12},
    {U_LINE_SEPARATOR, 13},
    {U_PARAGRAPH_SEPARATOR, 14},
    {U_CONTROL_CHAR, 15},
    {U_FORMAT_CHAR, 16},
    {U_PRIVATE_USE_CHAR, 18},
    {U_SURROGATE, 19},
    {U_DASH_PUNCTUATION, 20},
    {U_START_PUNCTUATION, 21},
    {U_END_PUNCTUATION, 22},
    {U_CONNECTOR_PUNCTUATION, 23},
    {U_OTHER_PUNCTUATION, 24},
    {U_MATH_SYMBOL, 25},
    {U_CURRENCY_SYMBOL, 26},
    {U_MODIFIER_SYMBOL, 27},
    {U_OTHER_SYMBOL, 28},
    {U_INITIAL_PUNCTUATION, 29},
    {U_FINAL_PUNCTUATION, 30},
}};

// Our numbering of the bidirectional classes, by ICU's. The isolates are
// newer than our numbering and count as undefined.
constexpr std::array<std::pair<UCharDirection, int8_t>, 23> kDirectionNumbers = {{
    {U_LEFT_TO_RIGHT, 0},
    {U_RIGHT_TO_LEFT, 1},
    {U_EUROPEAN_NUMBER, 3},
    {U_EUROPEAN_NUMBER_SEPARATOR, 4},
    {U_EUROPEAN_NUMBER_TERMINATOR, 5},
    {U_ARABIC_NUMBER, 6},
    {U_COMMON_NUMBER_SEPARATOR, 7},
    {U_BLOCK_SEPARATOR, 10},
    {U_SEGMENT_SEPARATOR, 11},
    {U_WHITE_SPACE_NEUTRAL, 12},
    {U_OTHER_NEUTRAL, 13},
    {U_LEFT_TO_RIGHT_EMBEDDING, 14},
    {U_LEFT_TO_RIGHT_OVERRIDE, 15},
    {U_RIGHT_TO_LEFT_ARABIC, 2},
    {U_RIGHT_TO_LEFT_EMBEDDING, 16},
    {U_RIGHT_TO_LEFT_OVERRIDE, 17},
    {U_POP_DIRECTIONAL_FORMAT, 18},
    {U_DIR_NON_SPACING_MARK, 8},
    {U_BOUNDARY_NEUTRAL, 9},
    {U_FIRST_STRONG_ISOLATE, ALCCharacterInfo::DIRECTIONALITY_UNDEFINED},
    {U_LEFT_TO_RIGHT_ISOLATE, ALCCharacterInfo::DIRECTIONALITY_UNDEFINED},
    {U_RIGHT_TO_LEFT_ISOLATE, ALCCharacterInfo::DIRECTIONALITY_UNDEFINED},
    {U_POP_DIRECTIONAL_ISOLATE, ALCCharacterInfo::DIRECTIONALITY_UNDEFINED},
}};

// Both tables are indexed by ICU's value.
template <typename Table>
constexpr bool rowsInIcuOrder(const Table& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (static_cast<std::size_t>(table[i].first) != i) {
            return false;
        }
    }
    return true;
}
// A row out of place would make lookups return another row's number, so it stops the build. A
// missing row does too: the array is filled up with zero rows at the end, and a 0 there does not
// match its index.
static_assert(rowsInIcuOrder(kCategoryNumbers), "categories must be listed in ICU's order");
static_assert(rowsInIcuOrder(kDirectionNumbers), "directions must be listed in ICU's order");

// The width is a minimum: code point 10 gives "000A" for width 4 and "A" for width 1. Sixteen
// bytes hold the eight digits a 32-bit value can need.
std::string hex(int32_t codePoint, int width) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", width, static_cast<unsigned>(codePoint));
    return buffer;
}

bool isAssigned(int32_t codePoint) {
    return u_charType(codePoint) != U_UNASSIGNED;
}

} // namespace

ALCCharacterInfo::ALCCharacterInfo(int32_t codePoint, std::string_view text)
    : mCodePoint(codePoint), mChar(text), mDirectionality(directionalityOf(codePoint)) {}

void ALCCharacterInfo::incCount() {
    // The count stays at the largest int32_t, as one more would be signed overflow.
    if (mCount < std::numeric_limits<int32_t>::max()) {
        ++mCount;
    }
}

std::string ALCCharacterInfo::getName() const {
    // Without this an unassigned code point inside a named block would get the block's name.
    if (!isAssigned(mCodePoint)) {
        return {};
    }
    UErrorCode status = U_ZERO_ERROR;
    char buffer[128];
    const int32_t length = u_charName(mCodePoint, U_UNICODE_CHAR_NAME, buffer, sizeof buffer, &status);
    // A control character succeeds with length 0, so the length must be tested as well to reach
    // the block name.
    if (U_SUCCESS(status) && length > 0) {
        return std::string(buffer, static_cast<std::size_t>(length));
    }
    const char* block = u_getPropertyValueName(UCHAR_BLOCK, ublock_getCode(mCodePoint), U_LONG_PROPERTY_NAME);
    if (block == nullptr) {
        return {};
    }
    // Block names as written in upper-case identifiers ("Basic_Latin" becomes
    // "BASIC LATIN"), like the character names beside them.
    std::string name(block);
    // U+E000 goes from "Private_Use_Area" to "PRIVATE USE AREA", and in the end to "PRIVATE USE
    // AREA E000". The cast is needed because toupper is undefined for negative values other than
    // EOF.
    for (char& c : name) {
        c = c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name + " " + hex(mCodePoint, 1);
}

int32_t ALCCharacterInfo::getType() const {
    const auto category = static_cast<std::size_t>(u_charType(mCodePoint));
    // ICU's 17, private use, becomes 18 here; a category beyond the table counts as unassigned.
    return category < kCategoryNumbers.size() ? kCategoryNumbers[category].second : 0;
}

bool ALCCharacterInfo::isLetter() const {
    return u_isalpha(mCodePoint) != 0;
}

bool ALCCharacterInfo::isLowerCase() const {
    return u_charType(mCodePoint) == U_LOWERCASE_LETTER;
}

std::string ALCCharacterInfo::getCodePointAsHex() const {
    return hex(mCodePoint, 4);
}

int8_t ALCCharacterInfo::directionalityOf(int32_t codePoint) {
    // ICU gives unassigned code points a default direction too, so they have to be sorted out
    // first.
    if (!isAssigned(codePoint)) {
        return DIRECTIONALITY_UNDEFINED;
    }
    const auto direction = static_cast<std::size_t>(u_charDirection(codePoint));
    // ICU's 13, the Arabic letters, becomes 2.
    return direction < kDirectionNumbers.size() ? kDirectionNumbers[direction].second : DIRECTIONALITY_UNDEFINED;
}
