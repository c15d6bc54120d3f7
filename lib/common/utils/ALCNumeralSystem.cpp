/*
 * Gives the numeral system constants their texts, names and zero digits from three constexpr
 * tables with one row per constant. The rows stand in the order of the enumeration: getZeroDigit
 * uses the constant as an index, and the lists follow the table order. A compile-time check keeps
 * that order. Reading back goes two ways: fromString searches the texts and falls back to DEFAULT,
 * while valueOf searches the constant names and can answer none.
 */
#include "common/utils/ALCNumeralSystem.h"

#include <array>
#include <utility>

#include "common/utils/TextEnumValues.h"

namespace {

using N = ALCNumeralSystem;

// Ordinal order. The Gujarati system's text keeps the spelling that app
// definitions carry.
constexpr vellumry::TextTable<N::Value, 20> kTexts = {{
    {N::DEFAULT, "Default"},
    {N::BENGALI, "Bengali"},
    {N::DEVANAGARI, "Devanagari"},
    {N::EASTERN_ARABIC, "Arabic"},
    {N::GUJARARTI, "Gujararti"},
    {N::GURMUKHI, "Gurmukhi"},
    {N::KANNADA, "Kannada"},
    {N::KHMER, "Khmer"},
    {N::LAO, "Lao"},
    {N::LIMBU, "Limbu"},
    {N::MALAYALAM, "Malayalam"},
    {N::MONGOLIAN, "Mongolian"},
    {N::MYANMAR, "Myanmar"},
    {N::NKO, "N'Ko"},
    {N::ORIYA, "Oriya"},
    {N::PERSIAN, "Persian"},
    {N::TAMIL, "Tamil"},
    {N::TELUGU, "Telugu"},
    {N::THAI, "Thai"},
    {N::TIBETAN, "Tibetan"},
}};

// The names valueOf accepts. They can differ from the texts by more than case: EASTERN_ARABIC has
// the text "Arabic".
constexpr vellumry::TextTable<N::Value, 20> kNames = {{
    {N::DEFAULT, "DEFAULT"},
    {N::BENGALI, "BENGALI"},
    {N::DEVANAGARI, "DEVANAGARI"},
    {N::EASTERN_ARABIC, "EASTERN_ARABIC"},
    {N::GUJARARTI, "GUJARARTI"},
    {N::GURMUKHI, "GURMUKHI"},
    {N::KANNADA, "KANNADA"},
    {N::KHMER, "KHMER"},
    {N::LAO, "LAO"},
    {N::LIMBU, "LIMBU"},
    {N::MALAYALAM, "MALAYALAM"},
    {N::MONGOLIAN, "MONGOLIAN"},
    {N::MYANMAR, "MYANMAR"},
    {N::NKO, "NKO"},
    {N::ORIYA, "ORIYA"},
    {N::PERSIAN, "PERSIAN"},
    {N::TAMIL, "TAMIL"},
    {N::TELUGU, "TELUGU"},
    {N::THAI, "THAI"},
    {N::TIBETAN, "TIBETAN"},
}};

// The zero of each system's ten consecutive digits; DEFAULT keeps the ASCII
// digits and has none.
constexpr std::array<std::pair<N::Value, char32_t>, 20> kZeroDigits = {{
    {N::DEFAULT, 0},
    {N::BENGALI, 0x09E6},
    {N::DEVANAGARI, 0x0966},
    {N::EASTERN_ARABIC, 0x0660},
    {N::GUJARARTI, 0x0AE6},
    {N::GURMUKHI, 0x0A66},
    {N::KANNADA, 0x0CE6},
    {N::KHMER, 0x17E0},
    {N::LAO, 0x0ED0},
    {N::LIMBU, 0x1946},
    {N::MALAYALAM, 0x0D66},
    {N::MONGOLIAN, 0x1810},
    {N::MYANMAR, 0x1040},
    {N::NKO, 0x07C0},
    {N::ORIYA, 0x0B66},
    {N::PERSIAN, 0x06F0},
    {N::TAMIL, 0x0BE6},
    {N::TELUGU, 0x0C66},
    {N::THAI, 0x0E50},
    {N::TIBETAN, 0x0F20},
}};

// True when row i holds the constant with the value i. It reads just the first member of a row, so
// it serves the text tables and the digit table alike.
template <typename Table>
constexpr bool inOrdinalOrder(const Table& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].first != static_cast<N::Value>(i)) {
            return false;
        }
    }
    return true;
}
// Swapped rows stop the build. A constant appended to the enumeration without a row is not noticed
// here, because the check runs over the table's size; extend the three tables together with the
// enumeration.
static_assert(inOrdinalOrder(kTexts) && inOrdinalOrder(kNames) && inOrdinalOrder(kZeroDigits),
              "numeral system tables must list the constants in ordinal order");

} // namespace

std::string_view ALCNumeralSystem::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<char32_t> ALCNumeralSystem::getZeroDigit() const {
    const auto index = static_cast<std::size_t>(mValue);
    // The range test must come before the indexing. It catches a value without a row, and the
    // stored 0 marks a system without digits of its own.
    if (index >= kZeroDigits.size() || kZeroDigits[index].second == 0) {
        return std::nullopt;
    }
    return kZeroDigits[index].second;
}

ALCNumeralSystem ALCNumeralSystem::fromString(std::string_view text) {
    // An unknown text cannot be told from "Default" by the result.
    return vellumry::valueOfText(kTexts, text).value_or(DEFAULT);
}

std::optional<ALCNumeralSystem> ALCNumeralSystem::valueOf(std::string_view name) {
    return vellumry::findConstant<ALCNumeralSystem>(kNames, name);
}

std::vector<ALCNumeralSystem> ALCNumeralSystem::values() {
    return vellumry::valuesOf<ALCNumeralSystem>(kTexts);
}

std::vector<std::string> ALCNumeralSystem::getStringList() {
    std::vector<std::string> texts;
    texts.reserve(kTexts.size());
    // The table is in ordinal order, so a text's position in the list equals the value of its
    // constant.
    for (const auto& [value, text] : kTexts) {
        texts.emplace_back(text);
    }
    return texts;
}
