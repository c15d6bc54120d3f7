#include "CommandLine.h"

#include <gtest/gtest.h>

using vellumry::cli::CommandLine;
using vellumry::cli::parseCommandLine;

TEST(CommandLine, parse_readsCommandsAndOptions) {
    struct Case {
        std::vector<std::string> arguments;
        CommandLine::Command command;
        std::string assets;
        std::string book;
        std::string chapter;
        std::string output;
    };
    const Case cases[] = {
        {{}, CommandLine::Command::Help, "sample", "", "", ""},
        {{"--help"}, CommandLine::Command::Help, "sample", "", "", ""},
        {{"check"}, CommandLine::Command::Check, "sample", "", "", ""},
        {{"--assets", "ed", "check"}, CommandLine::Command::Check, "ed", "", "", ""},
        {{"page", "JHN", "3"}, CommandLine::Command::Page, "sample", "JHN", "3", ""},
        {{"page", "JHN", "3", "-o", "j.html", "--assets", "ed"}, CommandLine::Command::Page, "ed", "JHN", "3", "j.html"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseCommandLine(c.arguments, "sample");
        ASSERT_TRUE(parsed.commandLine.has_value()) << parsed.error;
        EXPECT_EQ(parsed.commandLine->command, c.command);
        EXPECT_EQ(parsed.commandLine->assetsFolder, c.assets);
        EXPECT_EQ(parsed.commandLine->book, c.book);
        EXPECT_EQ(parsed.commandLine->chapter, c.chapter);
        EXPECT_EQ(parsed.commandLine->output.value_or("").string(), c.output);
    }
}

TEST(CommandLine, parse_explainsWhatIsWrong) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    const Case cases[] = {
        {{"page", "JHN"}, "The page command needs a book and a chapter, for example: page JHN 3."},
        {{"check", "more"}, "The check command takes no arguments."},
        {{"print"}, "Unknown command print."},
        {{"--assets"}, "The option --assets needs a value."},
        {{"--verbose", "check"}, "Unknown option --verbose."},
    };
    for (const auto& c : cases) {
        const auto parsed = parseCommandLine(c.arguments, "sample");
        EXPECT_FALSE(parsed.commandLine.has_value());
        EXPECT_EQ(parsed.error, c.error);
    }
}
