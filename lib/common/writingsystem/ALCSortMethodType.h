#pragma once

#include <optional>
#include <string_view>
#include <vector>

// How the texts of a language are ordered: the default order, simple lines of
// letters, collation rules, the order of another language, or no order.
class ALCSortMethodType {
public:
    enum Value { DEFAULT, SIMPLE, ICU_RULES, SAME_AS, NONE };

    constexpr ALCSortMethodType(Value value) : mValue(value) {} // NOLINT: used like the plain enumeration
    constexpr operator Value() const { return mValue; }

    // "default", "simple", "icu-rules", "same-as" or "none".
    std::string_view getText() const;
    // Exact, case-sensitive; none for an unknown text.
    static std::optional<ALCSortMethodType> fromString(std::string_view text);
    static std::vector<ALCSortMethodType> values();
    // By constant name ("ICU_RULES"); none for any other name.
    static std::optional<ALCSortMethodType> valueOf(std::string_view name);

private:
    Value mValue;
};
