#pragma once

#include <optional>
#include <string_view>
#include <vector>

// How the aligner finds the head or tail of a recording (the stretch before
// the first phrase or after the last).
// The text is the form used in files and settings.
class ALSSyncTaskDetectMode {
public:
    enum Value {
        NONE,         // no detection
        FIXED_LENGTH, // a fixed length
        AUTO_DETECT,  // detected between a minimum and a maximum
    };

    constexpr ALSSyncTaskDetectMode(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    // Exact, case-sensitive; none for any other text.
    static std::optional<ALSSyncTaskDetectMode> fromString(std::string_view text);
    static std::vector<ALSSyncTaskDetectMode> values();
    // By constant name; none for any other name.
    static std::optional<ALSSyncTaskDetectMode> valueOf(std::string_view name);

private:
    Value mValue;
};
