#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace vellumry::test {

// Checks an enumeration's constants in ordinal order against their expected
// texts and constant names, through every class operation; other texts and
// names find nothing.
template <typename Enumeration>
void expectTextsAndNames(const std::vector<std::pair<std::string_view, std::string_view>>& expected) {
    const std::vector<Enumeration> values = Enumeration::values();
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto& [text, name] = expected[i];
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(static_cast<std::size_t>(values[i]), i);
        EXPECT_EQ(values[i].getText(), text);
        EXPECT_EQ(Enumeration::fromString(text), values[i]);
        EXPECT_EQ(Enumeration::valueOf(name), values[i]);
    }
    EXPECT_EQ(Enumeration::fromString(""), std::nullopt);
    EXPECT_EQ(Enumeration::valueOf("no-such-constant"), std::nullopt);
}

// Checks the constants of an enumeration that also has ordinals in ordinal
// order against their expected constant names (and texts, when it has a text
// form), through every class operation; other names and ordinals find nothing.
template <typename Enumeration>
void expectNamesTextsAndOrdinals(const std::vector<std::pair<std::string_view, std::string_view>>& expected) {
    const std::vector<Enumeration> values = Enumeration::values();
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto& [name, text] = expected[i];
        SCOPED_TRACE(std::string(name));
        const int ordinal = static_cast<int>(i);
        EXPECT_EQ(values[i].ordinal(), ordinal);
        EXPECT_EQ(Enumeration::valueOf(name), values[i]);
        EXPECT_EQ(Enumeration::fromOrdinal(ordinal), values[i]);
        if constexpr (requires { values[i].getText(); }) {
            EXPECT_EQ(values[i].getText(), text);
            EXPECT_EQ(Enumeration::fromString(text), values[i]);
        }
    }
    EXPECT_EQ(Enumeration::valueOf("no-such-constant"), std::nullopt);
    EXPECT_EQ(Enumeration::fromOrdinal(static_cast<int>(expected.size())), std::nullopt);
    EXPECT_EQ(Enumeration::fromOrdinal(-1), std::nullopt);
}

} // namespace vellumry::test
