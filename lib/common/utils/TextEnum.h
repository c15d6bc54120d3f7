#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

// Enumerations that carry a text form keep one table of (constant, text) rows
// in ordinal order; these helpers answer getText and fromString from it.
namespace vellumry {

template <typename Value, std::size_t N>
using TextTable = std::array<std::pair<Value, std::string_view>, N>;

template <typename Value, std::size_t N>
constexpr std::string_view textOf(const TextTable<Value, N>& table, Value value) {
    for (const auto& [constant, text] : table) {
        if (constant == value) {
            return text;
        }
    }
    return {};
}

// Exact, case-sensitive lookup of a text; none when no row has it.
template <typename Value, std::size_t N>
constexpr std::optional<Value> valueOfText(const TextTable<Value, N>& table, std::string_view text) {
    for (const auto& [constant, rowText] : table) {
        if (rowText == text) {
            return constant;
        }
    }
    return std::nullopt;
}

} // namespace vellumry
