// `check` over whole Bibles, when the machine has them: the World English
// Bible (VELLUMRY_CORPUS_DIR, or the environment variable of that name) and
// the Berean Standard Bible beside it, each made an edition by a Config.xml
// that lists every book file of its folder.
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

// Checks the folder's books as one edition; skips when the folder has none.
void expectCheckPasses(const std::filesystem::path& folder) {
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
    EXPECT_EQ(vellumry::cli::runCommand(commandLine, out, err), 0) << err.str();
    std::cout << folder << ": " << out.str();
}

} // namespace

TEST(EditionCheckCorpus, worldEnglishBible_passes) {
    expectCheckPasses(corpusFolder());
}

TEST(EditionCheckCorpus, bereanStandardBible_passes) {
    expectCheckPasses(corpusFolder().parent_path() / "bsb-usfm");
}
