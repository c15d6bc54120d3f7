/*
 * Finds the corpus books on disk and hands them out as texts or as a ready edition folder. Both
 * forms start from the same folder and file list, and each is built on first use and kept in a
 * function-local static, so later calls cost no disk reads or copies. The edition's folder lives
 * as long as that static.
 */
#include "Corpus.h"

#include "support/CorpusConfig.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include <unistd.h>

namespace vellumry::bench {

std::filesystem::path corpusFolder() {
    const char* fromEnvironment = std::getenv("VELLUMRY_CORPUS_DIR");
    // A variable set to an empty string counts as unset.
    return fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : VELLUMRY_CORPUS_DIR;
}

std::vector<std::filesystem::path> usfmFilesIn(const std::filesystem::path& folder) {
    return test::usfmFilesIn(folder);
}

std::string readWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> readUsfmFolder(const std::filesystem::path& folder) {
    std::vector<std::string> read;
    for (const std::filesystem::path& path : usfmFilesIn(folder)) {
        read.push_back(readWholeFile(path));
    }
    return read;
}

namespace {

// A folder removed with everything in it when the process ends.
struct TemporaryEdition {
    std::filesystem::path folder;
    ~TemporaryEdition() {
        // The error_code overload reports a failed removal instead of throwing, which in a
        // destructor would terminate the process.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

} // namespace

std::optional<std::filesystem::path> corpusEdition() {
    static const TemporaryEdition edition = [] {
        TemporaryEdition made;
        const std::vector<std::filesystem::path> files = usfmFilesIn(corpusFolder());
        if (files.empty()) {
            return made;
        }
        // The process id keeps two benchmarks running at once out of each other's folders.
        made.folder = std::filesystem::temp_directory_path() / ("vellumry-search-edition-" + std::to_string(getpid()));
        std::filesystem::create_directories(made.folder);
        const test::CorpusConfig config = test::corpusConfig(files, "Corpus");
        for (const std::filesystem::path& file : config.listed) {
            std::filesystem::copy_file(file, made.folder / file.filename());
        }
        // The temporary stream closes at the end of this statement, so the file is written out
        // before a caller gets the path.
        std::ofstream(made.folder / "Config.xml", std::ios::binary) << config.xml;
        return made;
    }();
    if (edition.folder.empty()) {
        return std::nullopt;
    }
    return edition.folder;
}

const std::vector<std::string>& corpusTexts() {
    static const std::vector<std::string> texts = readUsfmFolder(corpusFolder());
    return texts;
}

} // namespace vellumry::bench
