#pragma once

#include <optional>
#include <string_view>
#include <vector>

// How the aligner adjusts the boundary between two phrases.
// The text is the form used in files and settings.
class ALSSyncTaskAdjustBoundaryAlgorithm {
public:
    enum Value {
        NONE,          // no adjustment
        PERCENT,       // a percentage of the gap
        PERCENT_50,    // the middle of the gap
        AFTER_CURRENT, // seconds after the current phrase
        BEFORE_NEXT,   // seconds before the next phrase
        RATE,          // a maximum rate of characters a second
    };

    constexpr ALSSyncTaskAdjustBoundaryAlgorithm(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    // Exact, case-sensitive; none for any other text.
    static std::optional<ALSSyncTaskAdjustBoundaryAlgorithm> fromString(std::string_view text);
    static std::vector<ALSSyncTaskAdjustBoundaryAlgorithm> values();
    // By constant name; none for any other name.
    static std::optional<ALSSyncTaskAdjustBoundaryAlgorithm> valueOf(std::string_view name);

private:
    Value mValue;
};
