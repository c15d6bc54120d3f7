#pragma once

#include "common/utils/TextEnum.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// The rest of an enumeration's class operations, answered from its tables:
// `values()` from the rows in ordinal order, `valueOf(name)` from a second
// table of the constants' own names ("TOP_RIGHT" where the text is
// "top_right").
namespace vellumry {

template <typename Enumeration, typename Value, std::size_t N>
std::vector<Enumeration> valuesOf(const TextTable<Value, N>& table) {
    std::vector<Enumeration> values;
    values.reserve(N);
    for (const auto& row : table) {
        values.emplace_back(row.first);
    }
    return values;
}

// The constant of the row whose text is exactly `text`, as the enumeration's
// class; none when no row has it. Answers `fromString` from the texts and
// `valueOf` from the names (an unknown name is a mistake of the caller, which
// the core answers without throwing).
template <typename Enumeration, typename Value, std::size_t N>
std::optional<Enumeration> findConstant(const TextTable<Value, N>& table, std::string_view text) {
    const std::optional<Value> value = valueOfText(table, text);
    return value ? std::optional<Enumeration>(*value) : std::nullopt;
}

// True when row i holds the constant of ordinal i, which `constantAt` relies on.
template <typename Value, std::size_t N>
constexpr bool rowsInOrdinalOrder(const TextTable<Value, N>& table) {
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(table[i].first) != i) {
            return false;
        }
    }
    return true;
}

// The constant of that ordinal (its row in the table); none outside the range.
template <typename Enumeration, typename Value, std::size_t N>
std::optional<Enumeration> constantAt(const TextTable<Value, N>& table, int ordinal) {
    if (ordinal < 0 || static_cast<std::size_t>(ordinal) >= N) {
        return std::nullopt;
    }
    return Enumeration(table[static_cast<std::size_t>(ordinal)].first);
}

} // namespace vellumry
