#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The two orders of a song list.
class ALSSongOrder {
public:
    enum Value { BY_SONG_NUMBER, BY_SONG_TITLE };

    constexpr ALSSongOrder(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    // "number" or "title".
    std::string_view getText() const;
    // Exact, case-sensitive: "title" gives BY_SONG_TITLE, "Title" none.
    static std::optional<ALSSongOrder> fromString(std::string_view text);
    static std::vector<ALSSongOrder> values();
    // By constant name ("BY_SONG_TITLE"); none for any other name.
    static std::optional<ALSSongOrder> valueOf(std::string_view name);

private:
    Value mValue;
};
