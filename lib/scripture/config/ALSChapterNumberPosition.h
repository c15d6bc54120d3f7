#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Where a chapter number goes; the text form is the value of the feature
// "chapter-number-format".
class ALSChapterNumberPosition {
public:
    enum Value {
        NONE,
        TOP_OF_PAGE,
        DROP_CAP,
        INHERIT,
    };

    constexpr ALSChapterNumberPosition(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }
    constexpr int ordinal() const { return static_cast<int>(mValue); }

    std::string_view getText() const;
    // Exact, case-sensitive; none for any other text.
    static std::optional<ALSChapterNumberPosition> fromString(std::string_view text);
    static std::vector<ALSChapterNumberPosition> values();
    // By constant name; none for any other name.
    static std::optional<ALSChapterNumberPosition> valueOf(std::string_view name);
    // None outside 0 to 3.
    static std::optional<ALSChapterNumberPosition> fromOrdinal(int ordinal);

private:
    Value mValue;
};
