#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Where a feature value is held. A lookup answers from the most specific
// level that has the feature: the book, then its collection, then the app.
class ALSFeatureLevel {
public:
    enum Value {
        APP_LEVEL,
        BOOK_COLLECTION_LEVEL,
        BOOK_LEVEL,
    };

    constexpr ALSFeatureLevel(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }
    constexpr int ordinal() const { return static_cast<int>(mValue); }

    static std::vector<ALSFeatureLevel> values();
    // By constant name; none for any other name.
    static std::optional<ALSFeatureLevel> valueOf(std::string_view name);
    // None outside 0 to 2.
    static std::optional<ALSFeatureLevel> fromOrdinal(int ordinal);

private:
    Value mValue;
};
