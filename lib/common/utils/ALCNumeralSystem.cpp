#include "common/utils/ALCNumeralSystem.h"

#include <array>

#include "common/utils/TextEnum.h"

namespace {

using N = ALCNumeralSystem;

struct NumeralSystemRow {
    N::Value value;
    std::string_view constantName;
    char32_t zeroDigit; // 0 for the ASCII digits, which texts keep
};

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

constexpr std::array<NumeralSystemRow, 20> kSystems = {{
    {N::DEFAULT, "DEFAULT", 0},
    {N::BENGALI, "BENGALI", 0x09E6},
    {N::DEVANAGARI, "DEVANAGARI", 0x0966},
    {N::EASTERN_ARABIC, "EASTERN_ARABIC", 0x0660},
    {N::GUJARARTI, "GUJARARTI", 0x0AE6},
    {N::GURMUKHI, "GURMUKHI", 0x0A66},
    {N::KANNADA, "KANNADA", 0x0CE6},
    {N::KHMER, "KHMER", 0x17E0},
    {N::LAO, "LAO", 0x0ED0},
    {N::LIMBU, "LIMBU", 0x1946},
    {N::MALAYALAM, "MALAYALAM", 0x0D66},
    {N::MONGOLIAN, "MONGOLIAN", 0x1810},
    {N::MYANMAR, "MYANMAR", 0x1040},
    {N::NKO, "NKO", 0x07C0},
    {N::ORIYA, "ORIYA", 0x0B66},
    {N::PERSIAN, "PERSIAN", 0x06F0},
    {N::TAMIL, "TAMIL", 0x0BE6},
    {N::TELUGU, "TELUGU", 0x0C66},
    {N::THAI, "THAI", 0x0E50},
    {N::TIBETAN, "TIBETAN", 0x0F20},
}};

constexpr bool rowsInOrdinalOrder() {
    for (std::size_t i = 0; i < kSystems.size(); ++i) {
        if (kSystems[i].value != static_cast<N::Value>(i) || kTexts[i].first != static_cast<N::Value>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(rowsInOrdinalOrder(), "numeral system tables must list the constants in ordinal order");

} // namespace

std::string_view ALCNumeralSystem::getText() const {
    return vellumry::textOf(kTexts, mValue);
}

std::optional<char32_t> ALCNumeralSystem::getZeroDigit() const {
    const auto index = static_cast<std::size_t>(mValue);
    if (index >= kSystems.size() || kSystems[index].zeroDigit == 0) {
        return std::nullopt;
    }
    return kSystems[index].zeroDigit;
}

ALCNumeralSystem ALCNumeralSystem::fromString(std::string_view text) {
    return vellumry::valueOfText(kTexts, text).value_or(DEFAULT);
}

std::optional<ALCNumeralSystem> ALCNumeralSystem::valueOf(std::string_view name) {
    for (const auto& row : kSystems) {
        if (row.constantName == name) {
            return row.value;
        }
    }
    return std::nullopt;
}

std::vector<ALCNumeralSystem> ALCNumeralSystem::values() {
    std::vector<ALCNumeralSystem> systems;
    systems.reserve(kSystems.size());
    for (const auto& row : kSystems) {
        systems.emplace_back(row.value);
    }
    return systems;
}

std::vector<std::string> ALCNumeralSystem::getStringList() {
    std::vector<std::string> texts;
    texts.reserve(kTexts.size());
    for (const auto& [value, text] : kTexts) {
        texts.emplace_back(text);
    }
    return texts;
}
