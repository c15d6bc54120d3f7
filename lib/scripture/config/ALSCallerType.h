#pragma once

#include <optional>
#include <string_view>
#include <vector>

// How the marks (callers) of footnotes and cross-references are chosen; the
// text forms are the values of "footnote-caller-type" and "crossref-caller-type".
class ALSCallerType {
public:
    enum Value {
        DEFAULT,
        ABC,
        CUSTOM_SYMBOL,
        CUSTOM_SEQUENCE,
        CUSTOM_IMAGE,
    };

    constexpr ALSCallerType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }
    constexpr int ordinal() const { return static_cast<int>(mValue); }

    std::string_view getText() const;
    // Exact, case-sensitive; none for any other text.
    static std::optional<ALSCallerType> fromString(std::string_view text);
    static std::vector<ALSCallerType> values();
    // By constant name; none for any other name.
    static std::optional<ALSCallerType> valueOf(std::string_view name);
    // None outside 0 to 4.
    static std::optional<ALSCallerType> fromOrdinal(int ordinal);

private:
    Value mValue;
};
