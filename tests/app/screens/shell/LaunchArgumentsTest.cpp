/*
 * Checks how the program reads its command line and how the test arguments change its stored
 * state. The first tests call the shell's functions directly, and parsing answers either a
 * CommandLine or a string, so each result is checked for its kind before it is read. The later
 * tests share a fixture of in-memory settings and temporary folders: they seed values and files,
 * apply a list of arguments, then read both back. GoogleTest builds that fixture anew for each
 * test, so nothing seeded carries over.
 */
#include "app/screens/shell/LaunchArguments.h"

#include "app/platform/Folders.h"
#include "app/platform/MemorySettingsStore.h"
#include "app/platform/fakes/FakeMainLoop.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using vellumry::shell::applyTestArguments;
using vellumry::shell::CommandLine;
using vellumry::shell::launchLine;
using vellumry::shell::parseCommandLine;

TEST(CommandLineTest, ReadsAssetsFolderAndCheckStart) {
    // The folder is a separate argument after its option, and the bare word TestContents does not
    // make parsing fail.
    const auto parsed = parseCommandLine({"vellumry", "--assets", "my/edition", "--check-start", "TestContents"});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
    const auto& commandLine = std::get<CommandLine>(parsed);
    EXPECT_EQ(commandLine.assetsFolder, "my/edition");
    EXPECT_TRUE(commandLine.checkStart);

    const auto bare = parseCommandLine({"vellumry"});
    ASSERT_TRUE(std::holds_alternative<CommandLine>(bare));
    EXPECT_TRUE(std::get<CommandLine>(bare).assetsFolder.empty());
    EXPECT_FALSE(std::get<CommandLine>(bare).checkStart);
}

TEST(CommandLineTest, RefusesWhatItDoesNotKnow) {
    // In order: an option without its value, an empty value, an unknown option, and a bare word in
    // lower case.
    const std::vector<std::vector<std::string>> refused{
        {"vellumry", "--assets"}, {"vellumry", "--assets", ""}, {"vellumry", "--colour"}, {"vellumry", "testdefaults"}};
    for (const auto& arguments : refused) {
        EXPECT_TRUE(std::holds_alternative<std::string>(parseCommandLine(arguments))) << arguments.back();
    }
}

TEST(CommandLineTest, LaunchLineListsEveryArgumentQuoted) {
    EXPECT_EQ(launchLine({"/usr/bin/vellumry", "TestDefaults"}),
              "App launching with the following arguments: [\"/usr/bin/vellumry\", \"TestDefaults\"]");
    EXPECT_EQ(launchLine({}), "App launching with the following arguments: []");
}

TEST(CommandLineTest, TestArgumentsActOnlyWhenTheEnvironmentAllowsThem) {
    const char* saved = std::getenv("VELLUMRY_TEST_ARGUMENTS");
    // The text is copied because the pointer from getenv may no longer hold it once the variable
    // is changed below.
    const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
    unsetenv("VELLUMRY_TEST_ARGUMENTS");
    EXPECT_FALSE(vellumry::shell::testArgumentsAllowed());
    // Being set is not enough: "yes" leaves test arguments off, and "1" turns them on.
    setenv("VELLUMRY_TEST_ARGUMENTS", "yes", 1);
    EXPECT_FALSE(vellumry::shell::testArgumentsAllowed());
    setenv("VELLUMRY_TEST_ARGUMENTS", "1", 1);
    EXPECT_TRUE(vellumry::shell::testArgumentsAllowed());
    // The checks above are EXPECT, not ASSERT, so a failed one still reaches this step and later
    // tests in the process find the variable as it was.
    if (before) {
        setenv("VELLUMRY_TEST_ARGUMENTS", before->c_str(), 1);
    } else {
        unsetenv("VELLUMRY_TEST_ARGUMENTS");
    }
}

class TestArgumentsTest : public testing::Test {
protected:
    TestArgumentsTest()
        : settings(loop), folders(data.path() / "assets", data.path() / "data", data.path() / "config") {}

    // The result is false for TestDefaults alone, and true when TestContents is present or no
    // argument matches.
    bool apply(std::vector<std::string> arguments) { return applyTestArguments(arguments, settings, folders); }
    // True only while the seeded file exists; a missing folder and a missing file both give false.
    bool supportFolderHasFile(const std::string& name) {
        return std::filesystem::exists(data.path() / "data" / name / "kept.xml");
    }

    // Members are built in this order, which the constructor relies on: settings takes the loop,
    // and folders takes its paths from data.
    vellumry::platform::FakeMainLoop loop;
    vellumry::platform::MemorySettingsStore settings;
    vellumry::test::TemporaryFolder data;
    vellumry::platform::Folders folders;
};

TEST_F(TestArgumentsTest, WithoutTestArgumentsNothingChanges) {
    settings.setText("lastLayout", "two");
    data.write("data/History/kept.xml", "<history/>");

    EXPECT_TRUE(apply({"vellumry"}));
    // Only an exact, case-sensitive match counts.
    EXPECT_TRUE(apply({"vellumry", "testdefaults", "TestDefaultsX", "XTestDefaults"}));

    EXPECT_EQ(settings.text("lastLayout"), "two");
    // A reset stores 2 under this key, so a false result here shows that none ran.
    EXPECT_FALSE(settings.integer("book-number"));
    EXPECT_TRUE(supportFolderHasFile("History"));
}

TEST_F(TestArgumentsTest, TestDefaultsResetsStoredState) {
    // These are seeded so that their absence after the call proves removal.
    for (const char* key : {"lastLayout", "vvID1", "vvID2", "vvID3", "splitID1", "splitID2", "book-collection"}) {
        settings.setText(key, "kept");
    }
    settings.setInteger("verse-number", 16);
    settings.setInteger("pane2-verse-number", 17);
    for (const char* folder : {"Audio", "Annotations", "History"}) {
        data.write(std::string("data/") + folder + "/kept.xml", "x");
    }

    EXPECT_FALSE(apply({"vellumry", "TestDefaults"}));

    // None of the keys from here to the theme was seeded, so their values come from the call
    // itself. The two yes-or-no choices among them are stored as the texts "true" and "false".
    EXPECT_EQ(settings.integer("book-number"), 2);
    EXPECT_EQ(settings.integer("chapter-number"), 1);
    EXPECT_EQ(settings.integer("font-size"), 20);
    EXPECT_EQ(settings.text("audio-auto-download"), "prompt");
    EXPECT_EQ(settings.text("book-selection"), "list");
    EXPECT_EQ(settings.text("verse-numbers"), "true");
    EXPECT_EQ(settings.text("verse-selection"), "false");
    EXPECT_EQ(settings.text("verse-layout"), "paragraphs");
    EXPECT_EQ(settings.text("theme"), "Normal");
    // The keys must be gone, not merely blank, and the last two were stored as integers, 16 and
    // 17.
    for (const char* key : {"lastLayout", "vvID1", "vvID2", "vvID3", "splitID1", "splitID2", "book-collection",
                            "verse-number", "pane2-verse-number"}) {
        EXPECT_FALSE(settings.value(key)) << key;
    }
    for (const char* folder : {"Audio", "Annotations", "History"}) {
        EXPECT_FALSE(supportFolderHasFile(folder)) << folder;
    }
}

TEST_F(TestArgumentsTest, TestContentsTurnsTheContentsMenuBackOnInEitherOrder) {
    EXPECT_TRUE(apply({"vellumry", "TestDefaults", "TestContents"}));
    EXPECT_TRUE(apply({"vellumry", "TestContents", "TestDefaults"}));
    EXPECT_EQ(settings.integer("book-number"), 2);
}

} // namespace
