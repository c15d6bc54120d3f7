#pragma once

#include <optional>
#include <string_view>
#include <vector>

// What a timed stretch of audio covers, told from its label.
class ALSTimingLevel {
public:
    enum Value {
        NONE,          // the label was not recognised
        VERSE_LEVEL,   // a verse, a run of verses or a verse segment
        PHRASE_LEVEL,  // one phrase of a verse, or one word of a phrase
        HEADING_LEVEL, // a section heading
    };

    constexpr ALSTimingLevel(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    // Exact, case-sensitive; none for any other text.
    static std::optional<ALSTimingLevel> fromString(std::string_view text);
    static std::vector<ALSTimingLevel> values();
    // By constant name; none for any other name.
    static std::optional<ALSTimingLevel> valueOf(std::string_view name);

private:
    Value mValue;
};
