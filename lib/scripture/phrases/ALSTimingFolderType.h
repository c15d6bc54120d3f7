#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The kind of folder that receives the timing files the aligner writes.
// The text is the form used in files and settings.
class ALSTimingFolderType {
public:
    enum Value {
        APP_DATA, // the app's data folder
        OTHER,    // another folder
    };

    constexpr ALSTimingFolderType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    // Exact, case-sensitive; none for any other text.
    static std::optional<ALSTimingFolderType> fromString(std::string_view text);
    static std::vector<ALSTimingFolderType> values();
    // By constant name; none for any other name.
    static std::optional<ALSTimingFolderType> valueOf(std::string_view name);

private:
    Value mValue;
};
