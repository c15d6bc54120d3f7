// What a publisher's edition names that is not quite what the program looks
// for: an app definition named Config.xml but for case, a collection with
// no book, pictures whose names are alike but for case or extension.
#include "CommandRun.h"
#include "CommandLine.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestData.h"

using vellumry::cli::CommandLine;
using vellumry::cli::parseCommandLine;
using vellumry::test::CommandRun;
using vellumry::test::runInProcess;

namespace {

CommandLine check(const std::filesystem::path& assets) {
    CommandLine commandLine;
    commandLine.command = CommandLine::Command::Check;
    commandLine.assetsFolder = assets;
    return commandLine;
}

const std::string kConfigStart = R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT"><app-name>Names</app-name><compression enabled="false"/>
<features type="main"><feature name="show-illustrations" value="true"/></features>)";

const std::string kJudeCollection =
    R"(<books id="C01"><book id="JUD"><name>Jude</name><filename>JUD.usfm</filename></book></books>)";

} // namespace

// A Config.xml named so but for case in the current folder is the edition
// the publisher meant: every command names it and fails, none takes the
// sample instead. So does an edition given with --assets.
TEST(EditionNames, anAppDefinitionNamedButForCaseIsNamedAndFailsEveryCommand) {
    for (const std::string name : {"config.xml", "Config.XML", "CONFIG.xml"}) {
        vellumry::test::TemporaryFolder here;
        here.write(name, kConfigStart + kJudeCollection + "</app-definition>\n");
        here.write("JUD.usfm", "\\id JUD\n\\c 1\n\\p\n\\v 1 Jude.\n");
        const std::string reason = (here.path() / name).string() +
                                   ": an edition's app definition must be named Config.xml, as written here; "
                                   "rename this file so\n";
        for (std::vector<std::string> arguments :
             std::vector<std::vector<std::string>>{{"check"}, {"page", "JUD", "1"}, {"epub", "out.epub"}}) {
            SCOPED_TRACE(name + " for " + arguments.front());
            if (arguments.front() == "epub") {
                arguments.back() = (here.path() / arguments.back()).string();
            }
            const auto parsed = parseCommandLine(arguments, VELLUMRY_SAMPLE_ASSETS, here.path());
            ASSERT_TRUE(parsed.commandLine.has_value()) << parsed.error;
            EXPECT_EQ(parsed.commandLine->assetsFolder, here.path());
            const CommandRun result = runInProcess(*parsed.commandLine);
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_EQ(result.err,
                      "Using the edition in the current folder, " + here.path().string() + ".\n" + reason);
        }
        EXPECT_FALSE(std::filesystem::exists(here.path() / "out.epub"));
        const CommandRun given = runInProcess(check(here.path()));
        EXPECT_EQ(given.exitCode, 1);
        EXPECT_EQ(given.err, reason);
    }
}

// A collection that holds no book fails the check, as it fails the book
// made of it; an edition with no collection at all does not open.
TEST(EditionNames, aCollectionWithoutBooksFailsTheCheck) {
    vellumry::test::TemporaryFolder edition;
    edition.write("JUD.usfm", "\\id JUD\n\\c 1\n\\p\n\\v 1 Jude.\n");
    edition.write("Config.xml", kConfigStart + kJudeCollection +
                                    R"(<books id="C02"><book-collection-name>Empty</book-collection-name></books>)"
                                    "</app-definition>\n");
    const CommandRun empty = runInProcess(check(edition.path()));
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(empty.err, "Config.xml: the book collection C02 has no books\n1 problem found.\n");

    edition.write("Config.xml", kConfigStart + "</app-definition>\n");
    const CommandRun none = runInProcess(check(edition.path()));
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_NE(none.err.find("no book collection"), std::string::npos) << none.err;

    edition.write("Config.xml", kConfigStart + kJudeCollection + "</app-definition>\n");
    const CommandRun one = runInProcess(check(edition.path()));
    EXPECT_EQ(one.exitCode, 0) << one.err;
}

// Pictures whose names are equal but for case or extension: a figure that
// names one exactly is silent; one that only an alike name finds among
// several is said, with the picture it takes.
TEST(EditionNames, theCheckSaysWhichAlikePictureAFigureTakes) {
    vellumry::test::TemporaryFolder edition;
    edition.write("Config.xml", kConfigStart + kJudeCollection + "</app-definition>\n");
    const std::string picture = vellumry::test::readFile(vellumry::test::dataPath("app/icon-2x2.png"));
    for (const std::string name : {"lion.png", "Lion.png", "map.png", "map.jpg", "solo.png"}) {
        edition.write("illustrations/" + name, picture);
    }
    edition.write("JUD.usfm", "\\id JUD\n\\c 1\n\\p\n\\v 1 Jude.\n"
                              "\\fig A|src=\"lion.png\"\\fig* \\fig B|src=\"Lion.png\"\\fig*\n"
                              "\\fig C|src=\"map.jpg\"\\fig* \\fig D|src=\"map.png\"\\fig* \\fig E|src=\"SOLO.jpg\"\\fig*\n"
                              "\\fig F|src=\"LION.png\"\\fig*\n"
                              "\\v 2 \\fig G|src=\"map.gif\"\\fig*\n");
    const CommandRun result = runInProcess(check(edition.path()));
    EXPECT_EQ(result.exitCode, 1);
    // The folder's files in the order of their names: of equals, the first.
    EXPECT_EQ(result.err, "JUD.usfm:7: the picture LION.png is taken to be Lion.png of Lion.png, lion.png, which "
                          "differ from it in case or extension\n"
                          "JUD.usfm:8: the picture map.gif is taken to be map.jpg of map.jpg, map.png, which differ "
                          "from it in case or extension\n"
                          "2 problems found.\n");
}
