#include "Commands.h"
#include "CommandRun.h"

#include <sstream>

#include <gtest/gtest.h>

#include "builder/HandMadeDocx.h"
#include "builder/zip/ZipReader.h"
#include "platform/scripture/Edition.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBookCollection.h"
#include "support/TestData.h"

using vellumry::cli::CommandLine;
using vellumry::test::CommandRun;
using vellumry::test::TemporaryFolder;

namespace {

CommandRun run(CommandLine commandLine) {
    if (commandLine.assetsFolder.empty()) {
        commandLine.assetsFolder = VELLUMRY_SAMPLE_ASSETS;
    }
    CommandRun result = vellumry::test::runInProcess(commandLine);
    EXPECT_TRUE(result.out.empty());
    return result;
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

// What USFM cannot hold is named with its file and line, and the exit
// status says that something was left out.
TEST(BuilderCommands, importUsxNamesWhatItLeavesOutAndSaysSoInItsExitStatus) {
    TemporaryFolder folder;
    const std::filesystem::path input = vellumry::test::dataPath("builder/usx");
    const std::filesystem::path output = folder.path() / "usfm";
    const CommandRun result = run(command(CommandLine::Command::ImportUsx, output, input));
    EXPECT_EQ(result.exitCode, 3) << result.err;
    EXPECT_EQ(result.err, "Converting usx2-genesis.usx (1 of 2).\n" + (input / "usx2-genesis.usx").string() +
                              ":29: the paragraph of style e is left out with its text\n"
                              "Converting usx3-john.usx (2 of 2).\n" +
                              (input / "usx3-john.usx").string() +
                              ":17: the element <wg> is not USX and has no USFM form: its text is kept without it\n"
                              "Converted 2 books into " +
                              output.string() + "; 2 things that USFM cannot hold were left out, as said above.\n");
    EXPECT_TRUE(vellumry::test::readFile(output / "usx2-genesis.usfm").starts_with("\\id GEN"));
    EXPECT_TRUE(vellumry::test::readFile(output / "usx3-john.usfm").starts_with("\\id JHN"));
}

// Text the XML reader leaves out counts as left out: an external entity,
// which is never read, and bytes that are not UTF-8.
TEST(BuilderCommands, importUsxNamesTextTheXmlReaderLeavesOut) {
    TemporaryFolder folder;
    folder.write("usx/secret.txt", "SECRET");
    const std::filesystem::path book =
        folder.write("usx/GEN.usx", "<!DOCTYPE usx [<!ENTITY e SYSTEM \"secret.txt\">]>\n"
                                    "<usx version=\"3.0\"><book code=\"GEN\" style=\"id\"/><chapter number=\"1\"/>\n"
                                    "<para style=\"p\"><verse number=\"1\"/>Caf\xE9 &e;.</para></usx>\n");
    const std::filesystem::path output = folder.path() / "usfm";
    const CommandRun result = run(command(CommandLine::Command::ImportUsx, output, folder.path() / "usx"));
    EXPECT_EQ(result.exitCode, 3) << result.err;
    EXPECT_EQ(result.err, "Converting GEN.usx (1 of 1).\n" + book.string() +
                              ":3: invalid UTF-8 bytes, read as U+FFFD\n" + book.string() +
                              ":3: the external entity \"secret.txt\" is never read: its text is left out\n" +
                              "Converted 1 book into " + output.string() +
                              "; 2 things that USFM cannot hold were left out, as said above.\n");
    EXPECT_EQ(vellumry::test::readFile(output / "GEN.usfm"), "\\id GEN\n\\c 1\n\\p \n\\v 1 Caf\uFFFD .\n");

    // One thing left out.
    folder.write("one/GEN.usx", "<usx><book code=\"GEN\"/><chapter number=\"1\"/><para style=\"p\">\xFF</para></usx>");
    const CommandRun one = run(command(CommandLine::Command::ImportUsx, output, folder.path() / "one"));
    EXPECT_EQ(one.exitCode, 3) << one.err;
    EXPECT_TRUE(one.err.ends_with("; 1 thing that USFM cannot hold was left out, as said above.\n")) << one.err;
}

TEST(BuilderCommands, importUsxFindsBooksWhateverTheCaseOfTheirExtension) {
    TemporaryFolder folder;
    const std::string book = vellumry::test::readFile(vellumry::test::dataPath("builder/usx/round-trip/numbers.usx"));
    folder.write("usx/GEN.USX", book);
    folder.write("usx/notes.txt", "not a book");
    const std::filesystem::path output = folder.path() / "usfm";
    const CommandRun result = run(command(CommandLine::Command::ImportUsx, output, folder.path() / "usx"));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "Converting GEN.USX (1 of 1).\nConverted 1 book into " + output.string() + ".\n");
    EXPECT_EQ(vellumry::test::readFile(output / "GEN.usfm"),
              vellumry::test::readFile(vellumry::test::dataPath("builder/usx/round-trip/numbers.usfm")));
}

TEST(BuilderCommands, importDocxWritesTheBookAsUsfm) {
    TemporaryFolder folder;
    const std::filesystem::path output = folder.path() / "book.usfm";
    CommandLine commandLine =
        command(CommandLine::Command::ImportDocx, output, vellumry::test::dataPath("builder/docx/pandoc-styles.docx"));
    commandLine.book = "jhn";
    const CommandRun result = run(commandLine);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(vellumry::test::readFile(output),
              "\\id JHN\n\\c 1\n\\s1 The Word\n"
              "\\p_FirstParagraph In the \\bd beginning\\bd* was the \\it Word\\it*, and the \\bdit Word\\bdit* was "
              "with God.\\f + \\ft  Or, the Logos.\\f*\n"
              "\\p_BodyText Read more at [the web](https://ebible.org/) or a file.\n");
}

// A title page and a chapter a page: the title stays before chapter 1, the
// chapters are 1 to 3 once each, the verses are marked.
TEST(BuilderCommands, importDocxNumbersTheChaptersAsTheDocumentDoes) {
    TemporaryFolder folder;
    const std::filesystem::path output = folder.path() / "JHN.usfm";
    const CommandRun result = run(command(CommandLine::Command::ImportDocx, output,
                                          vellumry::test::writeTitlePageBookDocx(folder.path(), "JHN.docx")));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(vellumry::test::readFile(output), "\\id JHN\n"
                                                "\\p_Title The Gospel of John\n"
                                                "\\pc A sample\n"
                                                "\\c 1\n"
                                                "\\p \\v 1 In the beginning was the Word. \\v 2 He was.\n"
                                                "\\c 2\n"
                                                "\\p \\v 1 On the third day there was a wedding.\n"
                                                "\\c 3\n"
                                                "\\p \\v 1 Now there was a man. \\v 2 He came by night.\n");
}

// Without --book, the \id line takes the code that the file name gives.
TEST(BuilderCommands, importDocxTakesTheBookCodeFromTheFileName) {
    TemporaryFolder folder;
    const std::string docx = vellumry::test::readFile(vellumry::test::dataPath("builder/docx/pandoc-styles.docx"));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"JHN.docx", "JHN"},    {"43-JHN.docx", "JHN"},        {"jhn draft.docx", "JHN"}, {"john.docx", "JHN"},
        {"1-John.docx", "1JN"}, {"Song of Songs.docx", "SNG"}, {"actual.docx", ""},       {"book.docx", ""},
    };
    for (const auto& [name, code] : cases) {
        SCOPED_TRACE(name);
        const std::filesystem::path output = folder.path() / "book.usfm";
        std::filesystem::remove(output);
        const CommandRun result = run(command(CommandLine::Command::ImportDocx, output, folder.write(name, docx)));
        if (code.empty()) {
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_EQ(result.err, "The book's code cannot be told from the name " + name +
                                      ": give it with --book CODE, for example --book JHN.\n");
            EXPECT_FALSE(std::filesystem::exists(output));
        } else {
            EXPECT_EQ(result.exitCode, 0) << result.err;
            EXPECT_TRUE(vellumry::test::readFile(output).starts_with("\\id " + code + "\n"));
        }
    }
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
        {"docx that is not one", command(CommandLine::Command::ImportDocx, out, folder.write("JHN.docx", "no zip")),
         "The document cannot be imported: "},
        {"docx with a book code that is none",
         [&] {
             CommandLine commandLine = command(CommandLine::Command::ImportDocx, out, notes);
             commandLine.book = "XYZ";
             return commandLine;
         }(),
         "XYZ is not a book code (JHN is John, for example).\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandRun result = run(c.commandLine);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.starts_with(c.error)) << result.err;
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}
