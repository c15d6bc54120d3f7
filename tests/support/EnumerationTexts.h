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

} // namespace vellumry::test
