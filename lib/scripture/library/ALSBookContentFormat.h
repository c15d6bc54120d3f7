#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Whether a book's text comes from SFM/USFM or from HTML files.
class ALSBookContentFormat {
public:
    enum Value {
        SFM,
        HTML,
    };

    constexpr ALSBookContentFormat(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }
    constexpr int ordinal() const { return static_cast<int>(mValue); }

    static std::vector<ALSBookContentFormat> values();
    // By constant name; none for any other name.
    static std::optional<ALSBookContentFormat> valueOf(std::string_view name);
    // None outside 0 to 1.
    static std::optional<ALSBookContentFormat> fromOrdinal(int ordinal);

private:
    Value mValue;
};
