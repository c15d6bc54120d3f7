#include "Commands.h"

#include <sstream>

#include <gtest/gtest.h>

#include "support/HtmlStructure.h"
#include "support/TestData.h"

using vellumry::cli::CommandLine;

namespace {

struct CommandRun {
    int exitCode;
    std::string out;
    std::string err;
};

CommandRun run(CommandLine::Command command, const std::filesystem::path& assets, std::string book = "",
        std::string chapter = "") {
    CommandLine commandLine;
    commandLine.command = command;
    commandLine.assetsFolder = assets;
    commandLine.book = std::move(book);
    commandLine.chapter = std::move(chapter);
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = vellumry::cli::runCommand(commandLine, out, err);
    return {exitCode, out.str(), err.str()};
}

const std::filesystem::path kSample = VELLUMRY_SAMPLE_ASSETS;

} // namespace

TEST(Commands, pageOfTheSampleEdition_showsVersesAndFootnoteMarks) {
    const CommandRun john3 = run(CommandLine::Command::Page, kSample, "JHN", "3");
    ASSERT_EQ(john3.exitCode, 0) << john3.err;
    EXPECT_TRUE(vellumry::test::isWellFormedPage(john3.out));
    EXPECT_NE(john3.out.find("<base href=\"file://" + kSample.generic_string() + "/\" />"), std::string::npos);
    EXPECT_NE(john3.out.find("<div id=\"16\""), std::string::npos);
    EXPECT_NE(john3.out.find("For God so loved the world"), std::string::npos);
    EXPECT_NE(john3.out.find("<a href=\"F-0\">"), std::string::npos);
    EXPECT_NE(john3.out.find("The World English Bible is in the public domain."), std::string::npos);
}

TEST(Commands, pageWithAnUnknownBookOrChapter_saysSo) {
    struct Case {
        std::string book;
        std::string chapter;
        std::string error;
    };
    const Case cases[] = {
        {"XYZ", "1", "The edition has no book XYZ.\n"},
        {"JHN", "22", "John has no chapter 22.\n"},
        {"JHN", "three", "John has no chapter three.\n"},
        {"JHN", "0", "John has no chapter 0.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book + " " + c.chapter);
        const CommandRun result = run(CommandLine::Command::Page, kSample, c.book, c.chapter);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, c.error);
        EXPECT_TRUE(result.out.empty());
    }
}

TEST(Commands, checkOfTheSampleEdition_findsNoProblem) {
    const CommandRun result = run(CommandLine::Command::Check, kSample);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Every book of the edition loads without problems.\n");
}

TEST(Commands, checkOfABrokenEdition_reportsFileAndLine) {
    const CommandRun result = run(CommandLine::Command::Check, vellumry::test::dataPath("editions/broken"));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              "JUD.usfm:1: text before the first marker is dropped\n"
              "JUD.usfm:8: unknown marker \\zzz\n"
              "3JN.usfm: the file is missing or cannot be read\n"
              "3 problems found.\n");
}

TEST(Commands, editionsThatCannotBeOpened_areExplained) {
    vellumry::test::TemporaryFolder empty;
    struct Case {
        std::filesystem::path assets;
        std::string error;
    };
    const Case cases[] = {
        {empty.path() / "nowhere", "There is no edition folder at " + (empty.path() / "nowhere").string() + ".\n"},
        {empty.path(), "The edition at " + empty.path().string() + " has no Config.xml.\n"},
        {vellumry::test::dataPath("editions/malformed"), "Config.xml is malformed: Line 6 Column 5: mismatched tag.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assets.string());
        const CommandRun result = run(CommandLine::Command::Check, c.assets);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, c.error);
    }
}
