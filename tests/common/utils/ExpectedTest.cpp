#include "common/utils/Expected.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

using vellumry::Expected;
using vellumry::Result;

namespace {

Expected<std::string> readName(bool present) {
    if (!present) {
        return Result::failed("names.txt", "the file is missing");
    }
    return std::string("Genesis");
}

} // namespace

TEST(Expected, holdsEitherTheValueOrTheReason) {
    const Expected<std::string> found = readName(true);
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(found);
    EXPECT_EQ(found.value(), "Genesis");
    EXPECT_EQ(found->size(), 7U);
    EXPECT_EQ(found.value_or("none"), "Genesis");

    const Expected<std::string> missing = readName(false);
    ASSERT_FALSE(missing.has_value());
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.error().isFailed());
    EXPECT_EQ(missing.error().describe(), "names.txt: the file is missing");
    EXPECT_EQ(missing.value_or("none"), "none");
}

TEST(Expected, movesAValueThatCannotBeCopiedOut) {
    Expected<std::unique_ptr<int>> made = std::make_unique<int>(42);
    ASSERT_TRUE(made);
    std::unique_ptr<int> taken = std::move(made).value();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, 42);

    Expected<std::unique_ptr<int>> refused = Result::failed("", "no value");
    EXPECT_EQ(std::move(refused).error().message, "no value");
}
