// The epub command as a publisher runs it, its book checked by epubcheck:
// on the sample edition, and on the whole World English Bible when the
// machine has it. The checks skip, saying why, only when epubcheck is not
// installed (scripts/install-deps.sh installs it; CI has it).
#include "Commands.h"

#include <sstream>

#include <gtest/gtest.h>

#include "builder/ExternalTools.h"
#include "builder/zip/ZipReader.h"
#include "support/CorpusEdition.h"
#include "support/TestData.h"

using vellumry::cli::CommandLine;

namespace {

struct EpubRun {
    int exitCode;
    std::string err;
};

EpubRun runEpub(const std::filesystem::path& assets, const std::filesystem::path& output) {
    CommandLine commandLine;
    commandLine.command = CommandLine::Command::Epub;
    commandLine.assetsFolder = assets;
    commandLine.output = output;
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = vellumry::cli::runCommand(commandLine, out, err);
    EXPECT_TRUE(out.str().empty());
    return {exitCode, err.str()};
}

// epubcheck's verdict on the book: no error, no warning.
void expectEpubcheckPasses(const std::filesystem::path& epub) {
    const auto epubcheck = vellumry::test::epubcheckCommand();
    if (!epubcheck) {
        GTEST_SKIP() << "epubcheck is not installed here (scripts/install-deps.sh installs it); the book is not checked";
    }
    const vellumry::test::ToolRun run = vellumry::test::runTool(*epubcheck, {epub.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("No errors or warnings detected."), std::string::npos) << run.output;
}

} // namespace

TEST(EpubCommand, sampleEditionMakesABookThatPassesEpubcheck) {
    vellumry::test::TemporaryFolder folder;
    const std::filesystem::path output = folder.path() / "sample.epub";
    const EpubRun run = runEpub(VELLUMRY_SAMPLE_ASSETS, output);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Writing John (3 of 6).\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Wrote " + output.string() + ".\n"), std::string::npos) << run.err;

    vellumry::ZipReader epub;
    ASSERT_TRUE(epub.open(output));
    EXPECT_TRUE(epub.hasEntry("OEBPS/03-JHN-003.smil"));
    EXPECT_TRUE(epub.hasEntry("OEBPS/03-JHN-003.mp3"));
    expectEpubcheckPasses(output);
}

TEST(EpubCommand, wholeWorldEnglishBibleMakesABookThatPassesEpubcheck) {
    const std::unique_ptr<vellumry::test::TemporaryFolder> edition =
        vellumry::test::makeCorpusEdition(vellumry::test::corpusFolder(), "World English Bible");
    if (!edition) {
        GTEST_SKIP() << "no USFM files in " << vellumry::test::corpusFolder();
    }
    const std::filesystem::path output = edition->path() / "web.epub";
    const EpubRun run = runEpub(edition->path(), output);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    expectEpubcheckPasses(output);
}

// A folder that is not there is found before any page is written.
TEST(EpubCommand, aMissingOutputFolderIsSaidBeforeAnyWork) {
    vellumry::test::TemporaryFolder folder;
    const std::filesystem::path output = folder.path() / "missing" / "book.epub";
    const EpubRun run = runEpub(VELLUMRY_SAMPLE_ASSETS, output);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "The folder " + (folder.path() / "missing").string() + " for the output " + output.string() +
                           " does not exist; nothing was written.\n");
    EXPECT_FALSE(std::filesystem::exists(output.parent_path()));
}
