// `check` over whole Bibles, when the machine has them: the World English
// Bible (VELLUMRY_CORPUS_DIR, or the environment variable of that name) and
// the Berean Standard Bible beside it, each made an edition by a Config.xml
// that lists every book file of its folder. The one finds nothing, the other
// only what it holds.
#include "Commands.h"

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/CorpusEdition.h"
#include "support/TestData.h"

using vellumry::cli::CommandLine;
using vellumry::test::corpusFolder;

namespace {

// Checks the folder's books as one edition, which should give exactly the
// `problems` named (none when empty); skips when the folder has none.
void expectCheckFinds(const std::filesystem::path& folder, const std::string& problems = {}) {
    const std::unique_ptr<vellumry::test::TemporaryFolder> edition =
        vellumry::test::makeCorpusEdition(folder, "Corpus");
    if (!edition) {
        GTEST_SKIP() << "no USFM files in " << folder;
    }
    CommandLine commandLine;
    commandLine.command = CommandLine::Command::Check;
    commandLine.assetsFolder = edition->path();
    std::ostringstream out;
    std::ostringstream err;
    if (problems.empty()) {
        EXPECT_EQ(vellumry::cli::runCommand(commandLine, out, err), 0) << err.str();
    } else {
        EXPECT_EQ(vellumry::cli::runCommand(commandLine, out, err), 1);
        EXPECT_EQ(err.str(), problems);
    }
    std::cout << folder << ": " << out.str();
}

} // namespace

TEST(EditionCheckCorpus, worldEnglishBible_passes) {
    expectCheckFinds(corpusFolder());
}

// Its one fault: the note after the prayer of Habakkuk follows a blank line
// with no paragraph of its own (the page shows it as one).
TEST(EditionCheckCorpus, bereanStandardBible_namesOnlyTheTextOutsideAParagraph) {
    expectCheckFinds(corpusFolder().parent_path() / "bsb-usfm",
                     "35HABBSB.usfm:307: text after \\b stands outside a paragraph; it is shown as a paragraph of its "
                     "own: \"\\it For the choirmaster. With stringed i...\"\n1 problem found.\n");
}
