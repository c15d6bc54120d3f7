// The programs as a publisher runs them: vellumry-cli answers page and check
// itself without the builder's libraries, and hands the builder's commands
// to vellumry-builder beside it, whose words and exit status come back.

#include <cstring>

#include <gtest/gtest.h>

#include "builder/ExternalTools.h"
#include "builder/HandMadeDocx.h"
#include "support/TestData.h"

namespace {

using vellumry::test::runTool;

const std::vector<std::string> kCli = {VELLUMRY_CLI_PROGRAM};

// The shared libraries the program names to be loaded at its start.
std::string neededLibraries(const std::string& program) {
    return runTool({"ldd"}, {program}).output;
}

} // namespace

TEST(CliProgram, pageAndCheckStartWithoutTheBuildersLibraries) {
    const std::string needed = neededLibraries(VELLUMRY_CLI_PROGRAM);
    ASSERT_NE(needed.find("libc.so"), std::string::npos) << needed;
    for (const char* library : {"libzip", "libcrypto", "libbz2"}) {
        EXPECT_EQ(needed.find(library), std::string::npos) << needed;
    }
    EXPECT_NE(neededLibraries(VELLUMRY_BUILDER_PROGRAM).find("libzip"), std::string::npos);

    const vellumry::test::ToolRun page =
        runTool(kCli, {"--assets", VELLUMRY_SAMPLE_ASSETS, "page", "JHN", "3", "--output", "-"});
    EXPECT_EQ(page.exitCode, 0) << page.output;
    EXPECT_NE(page.output.find("For God so loved the world"), std::string::npos);
}

TEST(CliProgram, theBuildersCommandsRunThroughTheBuilderProgram) {
    vellumry::test::TemporaryFolder folder;
    const vellumry::test::ToolRun imported =
        runTool(kCli, {"import-usx", vellumry::test::dataPath("builder/usx/round-trip").string(),
                       (folder.path() / "usfm").string()});
    EXPECT_EQ(imported.exitCode, 3) << imported.output;
    EXPECT_NE(imported.output.find("2 things that USFM cannot hold were left out"), std::string::npos)
        << imported.output;
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "usfm" / "numbers.usfm"));

    const vellumry::test::ToolRun usage = runTool(kCli, {"import-usx"});
    EXPECT_EQ(usage.exitCode, 2);
}

// Standard output on /dev/full, which takes nothing: each command that writes
// there fails with the reason, through either program, and so does the help.
TEST(CliProgram, aStandardOutputThatTakesNothingFailsTheCommand) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "this system has no /dev/full";
    }
    vellumry::test::TemporaryFolder folder;
    const std::string docx = vellumry::test::writeHandMadeDocx(folder.path()).string();
    // The program with its standard output on /dev/full, its errors kept.
    const std::vector<std::string> toFull = {"sh", "-c", "exec \"$0\" \"$@\" >/dev/full", VELLUMRY_CLI_PROGRAM};
    const std::string sample = VELLUMRY_SAMPLE_ASSETS;
    const std::vector<std::vector<std::string>> cases = {
        {"--assets", sample, "page", "JHN", "3"},    {"--assets", sample, "write-config", "-"},
        {"--assets", sample, "epub", "-"},           {"--assets", sample, "docx-phrases", "JHN", "-"},
        {"import-docx", docx, "-", "--book", "JHN"}, {"page", "--help"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(arguments[arguments.size() - 2] + " " + arguments.back());
        const vellumry::test::ToolRun run = runTool(toFull, arguments);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(std::string("standard output: ") + std::strerror(ENOSPC) + "."), std::string::npos)
            << run.output;
    }
}
