#include "Commands.h"

#include <sstream>

#include <gtest/gtest.h>

#include "builder/zip/ZipReader.h"
#include "platform/scripture/Edition.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBookCollection.h"
#include "support/TestData.h"

using vellumry::cli::CommandLine;
using vellumry::test::TemporaryFolder;

namespace {

struct CommandRun {
    int exitCode;
    std::string err;
};

CommandRun run(CommandLine commandLine) {
    if (commandLine.assetsFolder.empty()) {
        commandLine.assetsFolder = VELLUMRY_SAMPLE_ASSETS;
    }
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = vellumry::cli::runCommand(commandLine, out, err);
    EXPECT_TRUE(out.str().empty());
    return {exitCode, err.str()};
}

CommandLine command(CommandLine::Command which, std::filesystem::path output, std::filesystem::path input = {},
                    std::string book = {}) {
    CommandLine commandLine;
    commandLine.command = which;
    commandLine.output = std::move(output);
    commandLine.input = std::move(input);
    commandLine.book = std::move(book);
    return commandLine;
}

} // namespace

TEST(BuilderCommands, docxPhrasesWritesEveryChapterOfTheBook) {
    TemporaryFolder folder;
    const std::filesystem::path output = folder.path() / "john.docx";
    const CommandRun result = run(command(CommandLine::Command::DocxPhrases, output, {}, "JHN"));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "Wrote the phrases of 21 chapters of John to " + output.string() + ".\n");
    vellumry::ZipReader docx;
    ASSERT_TRUE(docx.open(output));
    const std::string document = docx.read("word/document.xml").value_or("");
    EXPECT_NE(document.find(">John 3</w:t>"), std::string::npos);
    EXPECT_NE(document.find(">John 21</w:t>"), std::string::npos);
    EXPECT_NE(document.find(">16a</w:t>"), std::string::npos);
}

TEST(BuilderCommands, writeConfigWritesAnAppDefinitionThatOpensAgain) {
    TemporaryFolder folder;
    const std::filesystem::path output = folder.path() / "Config.xml";
    const CommandRun result = run(command(CommandLine::Command::WriteConfig, output));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    vellumry::Expected<std::unique_ptr<vellumry::Edition>> edition = vellumry::Edition::open(folder.path());
    ASSERT_TRUE(edition) << edition.error().describe();
    ALSAppLibrary& library = (*edition)->getLibrary();
    ASSERT_EQ(library.getBookCollections().size(), 2U);
    EXPECT_EQ(library.getFirstBookCollection()->getBooks().size(), 6U);
}

TEST(BuilderCommands, importUsxConvertsEveryBookOfTheFolder) {
    TemporaryFolder folder;
    const std::filesystem::path output = folder.path() / "usfm";
    const CommandRun result = run(command(CommandLine::Command::ImportUsx, output,
                                          vellumry::test::dataPath("builder/usx")));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.err.find("Converting usx3-john.usx (2 of 2).\n"), std::string::npos) << result.err;
    EXPECT_TRUE(vellumry::test::readFile(output / "usx2-genesis.usfm").starts_with("\\id GEN"));
    EXPECT_TRUE(vellumry::test::readFile(output / "usx3-john.usfm").starts_with("\\id JHN"));
}

TEST(BuilderCommands, importDocxWritesTheBookAsUsfm) {
    TemporaryFolder folder;
    const std::filesystem::path output = folder.path() / "book.usfm";
    const CommandRun result = run(command(CommandLine::Command::ImportDocx, output,
                                          vellumry::test::dataPath("builder/docx/pandoc-styles.docx")));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(vellumry::test::readFile(output),
              "\\c 1\n\\s1 The Word\n"
              "\\p_FirstParagraph In the \\bd beginning\\bd* was the \\it Word\\it*, and the \\bdit Word\\bdit* was "
              "with God.\\f + \\ft  Or, the Logos.\\f*\n"
              "\\p_BodyText Read more at [the web](https://ebible.org/) or a file.\n");
}

TEST(BuilderCommands, badInputIsExplainedAndWritesNothing) {
    TemporaryFolder folder;
    const std::filesystem::path notes = folder.write("notes.txt", "not a document");
    const std::filesystem::path empty = folder.path() / "empty";
    std::filesystem::create_directories(empty);
    const std::filesystem::path out = folder.path() / "out";
    struct Case {
        const char* name;
        CommandLine commandLine;
        std::string error;
    };
    const Case cases[] = {
        {"unknown book", command(CommandLine::Command::DocxPhrases, out, {}, "XYZ"), "The edition has no book XYZ.\n"},
        {"usx from a file", command(CommandLine::Command::ImportUsx, out, notes),
         notes.string() + " is not a folder.\n"},
        {"usx from a folder without books", command(CommandLine::Command::ImportUsx, out, empty),
         "There is no .usx file in " + empty.string() + ".\n"},
        {"docx that is not one", command(CommandLine::Command::ImportDocx, out, notes),
         "The document cannot be imported: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandRun result = run(c.commandLine);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.starts_with(c.error)) << result.err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}
