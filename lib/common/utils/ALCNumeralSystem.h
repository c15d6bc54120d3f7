#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The digit sets in which an edition may show its numbers. Every system but
// DEFAULT has ten consecutive digits starting at its zero.
class ALCNumeralSystem {
public:
    enum Value {
        DEFAULT,
        BENGALI,
        DEVANAGARI,
        EASTERN_ARABIC,
        GUJARARTI,
        GURMUKHI,
        KANNADA,
        KHMER,
        LAO,
        LIMBU,
        MALAYALAM,
        MONGOLIAN,
        MYANMAR,
        NKO,
        ORIYA,
        PERSIAN,
        TAMIL,
        TELUGU,
        THAI,
        TIBETAN,
    };

    constexpr ALCNumeralSystem(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }        // NOLINT

    // The text form app definitions use ("Arabic", "Gujararti", "N'Ko", ...).
    std::string_view getText() const;
    // The system's zero digit; none for DEFAULT.
    std::optional<char32_t> getZeroDigit() const;

    // The system whose text form equals the text exactly; DEFAULT for any
    // other text.
    static ALCNumeralSystem fromString(std::string_view text);
    // The system of that constant name ("EASTERN_ARABIC"); none for any other name.
    static std::optional<ALCNumeralSystem> valueOf(std::string_view name);
    static std::vector<ALCNumeralSystem> values();
    // The text forms in ordinal order.
    static std::vector<std::string> getStringList();

private:
    Value mValue;
};
