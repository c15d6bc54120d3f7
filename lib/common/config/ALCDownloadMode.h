#pragma once

#include <optional>
#include <string_view>
#include <vector>

// What the app does when a chapter's audio file is not on the device yet.
// The reader's choice is stored by its text.
class ALCDownloadMode {
public:
    enum Value { ALWAYS_PROMPT, AUTOMATIC, AUTOMATIC_IF_WIFI };

    constexpr ALCDownloadMode(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    // Exact, case-sensitive; none for an unknown text.
    static std::optional<ALCDownloadMode> fromString(std::string_view text);
    static std::vector<ALCDownloadMode> values();
    // By constant name ("AUTOMATIC_IF_WIFI"); none for any other name.
    static std::optional<ALCDownloadMode> valueOf(std::string_view name);

private:
    Value mValue;
};
