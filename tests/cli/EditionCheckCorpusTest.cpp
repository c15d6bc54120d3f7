// `check` over whole Bibles, when the machine has them: the World English
// Bible (VELLUMRY_CORPUS_DIR, or the environment variable of that name) and
// the Berean Standard Bible beside it, each made an edition by a Config.xml
// that lists every book file of its folder.
#include "Commands.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestData.h"

using vellumry::cli::CommandLine;
using vellumry::test::corpusFolder;

namespace {

// The book code of an "\id" line at the start of the file.
std::string bookCode(const std::string& text) {
    const std::size_t id = text.find("\\id ");
    if (id == std::string::npos) {
        return {};
    }
    const std::size_t start = id + 4;
    return text.substr(start, text.find_first_of(" \r\n", start) - start);
}

// Checks the folder's books as one edition; skips when the folder has none.
void expectCheckPasses(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".usfm") {
            files.push_back(entry.path());
        }
    }
    if (files.empty()) {
        GTEST_SKIP() << "no USFM files in " << folder;
    }
    std::sort(files.begin(), files.end());
    vellumry::test::TemporaryFolder edition;
    std::string config = R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT"><app-name>Corpus</app-name><compression enabled="false"/><books id="C01">)";
    for (const std::filesystem::path& file : files) {
        const std::string code = bookCode(vellumry::test::readFile(file));
        ASSERT_FALSE(code.empty()) << file;
        // Copied, not linked: the assets folder does not follow links that lead out of it.
        std::filesystem::copy_file(file, edition.path() / file.filename());
        config += "<book id=\"" + code + "\"><name>" + code + "</name><filename>" + file.filename().string() +
                  "</filename></book>";
    }
    config += "</books></app-definition>\n";
    edition.write("Config.xml", config);

    CommandLine commandLine;
    commandLine.command = CommandLine::Command::Check;
    commandLine.assetsFolder = edition.path();
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(vellumry::cli::runCommand(commandLine, out, err), 0) << err.str();
    std::cout << files.size() << " books of " << folder << ": " << out.str();
}

} // namespace

TEST(EditionCheckCorpus, worldEnglishBible_passes) {
    expectCheckPasses(corpusFolder());
}

TEST(EditionCheckCorpus, bereanStandardBible_passes) {
    expectCheckPasses(corpusFolder().parent_path() / "bsb-usfm");
}
