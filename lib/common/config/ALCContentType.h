#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The kinds of content an item may have.
class ALCContentType {
public:
    // VIDIO is spelled so on purpose: its text is "video".
    enum Value { NONE, TEXT, IMAGE, AUDIO, VIDIO };

    constexpr ALCContentType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    // Exact, case-sensitive; none for an unknown text.
    static std::optional<ALCContentType> fromString(std::string_view text);
    static std::vector<ALCContentType> values();
    // By constant name ("VIDIO"); none for any other name.
    static std::optional<ALCContentType> valueOf(std::string_view name);

private:
    Value mValue;
};
