#include "Corpus.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace vellumry::bench {

std::filesystem::path corpusFolder() {
    const char* fromEnvironment = std::getenv("VELLUMRY_CORPUS_DIR");
    return fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : VELLUMRY_CORPUS_DIR;
}

std::vector<std::filesystem::path> usfmFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> paths;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".usfm") {
            paths.push_back(entry.path());
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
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

const std::vector<std::string>& corpusTexts() {
    static const std::vector<std::string> texts = readUsfmFolder(corpusFolder());
    return texts;
}

} // namespace vellumry::bench
