// The programs as a publisher runs them: vellumry-cli answers page and check
// itself without the builder's libraries, and hands the builder's commands
// to vellumry-builder beside it, whose words and exit status come back.

#include <gtest/gtest.h>

#include "builder/ExternalTools.h"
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
