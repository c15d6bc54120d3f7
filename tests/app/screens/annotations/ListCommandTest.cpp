/*
 * Checks how the address of a tapped link is split into a prefix from a given list and a position.
 * The table runs accepted and refused addresses through one test body, and a separate test checks
 * that the digits are also kept as text.
 */
#include "app/screens/annotations/ListCommand.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vellumry::annotations {
namespace {

// One address with its expected result; a prefix of nullopt means the address must be refused, and
// position is then not looked at.
struct CommandCase {
    const char* address;
    std::optional<std::string> prefix;
    std::size_t position = 0;
};

class ListCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(ListCommandTest, readsThePrefixAndPositionOfTheLastSegmentOnly) {
    const CommandCase& c = GetParam();
    const std::optional<ListCommand> command = parseListCommand(c.address, {"I-", "D-", "E-", "S-"});
    // Both must be present or both absent, which makes it safe to read c.prefix below whenever
    // there is a command.
    ASSERT_EQ(command.has_value(), c.prefix.has_value()) << c.address;
    if (command) {
        EXPECT_EQ(command->prefix, *c.prefix);
        EXPECT_EQ(command->position, c.position);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, ListCommandTest,
    ::testing::Values(CommandCase{"file:///assets/I-2", "I-", 2}, CommandCase{"D-0", "D-", 0},
                      CommandCase{"file:///a/b/E-17", "E-", 17}, CommandCase{"x/S-007", "S-", 7},
                      // What the page never writes is no command.
                      CommandCase{"file:///assets/I-", std::nullopt}, CommandCase{"I-x", std::nullopt},
                      CommandCase{"I-2x", std::nullopt}, CommandCase{"I--1", std::nullopt},
                      CommandCase{"I-+1", std::nullopt}, CommandCase{"I- 1", std::nullopt},
                      CommandCase{"I-99999999999999999999999", std::nullopt},
                      CommandCase{"X-1", std::nullopt}, CommandCase{"file:///I-1/page.html", std::nullopt},
                      CommandCase{"", std::nullopt}),
    [](const ::testing::TestParamInfo<CommandCase>& param) { return "case" + std::to_string(param.index); });

TEST(ListCommandTest, keepsThePositionAsWrittenForThePageScript) {
    const std::optional<ListCommand> command = parseListCommand("D-03", {"D-"});
    ASSERT_TRUE(command);
    // The number alone would be 3 and lose the zero.
    EXPECT_EQ(command->positionText, "03");
}

} // namespace
} // namespace vellumry::annotations
