#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The kinds of a JSON value. The text form of each is its name; the null
// kind is spelled NULL_VALUE because NULL is taken by the C library.
class ALCJsonValueType {
public:
    enum Value { NULL_VALUE, ARRAY, OBJECT, STRING };

    constexpr ALCJsonValueType(Value value) : mValue(value) {} // NOLINT: converts like the plain enum
    constexpr operator Value() const { return mValue; }

    std::string_view getText() const;
    static std::optional<ALCJsonValueType> fromString(std::string_view text);
    static std::vector<ALCJsonValueType> values();

private:
    Value mValue;
};
