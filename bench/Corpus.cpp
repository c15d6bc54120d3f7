#include "Corpus.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include <unistd.h>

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

namespace {

// The book code of the "\\id" line at the start of a book's text.
std::string bookCode(const std::string& text) {
    const std::size_t id = text.find("\\id ");
    if (id == std::string::npos) {
        return {};
    }
    const std::size_t start = id + 4;
    return text.substr(start, text.find_first_of(" \r\n", start) - start);
}

// A folder removed with everything in it when the process ends.
struct TemporaryEdition {
    std::filesystem::path folder;
    ~TemporaryEdition() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

} // namespace

std::optional<std::filesystem::path> corpusEdition() {
    static const TemporaryEdition edition = [] {
        TemporaryEdition made;
        std::vector<std::filesystem::path> files;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(corpusFolder(), error)) {
            if (entry.path().extension() == ".usfm") {
                files.push_back(entry.path());
            }
        }
        if (files.empty()) {
            return made;
        }
        std::sort(files.begin(), files.end());
        made.folder = std::filesystem::temp_directory_path() / ("vellumry-search-edition-" + std::to_string(getpid()));
        std::filesystem::create_directories(made.folder);
        std::string config = R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT"><app-name>Corpus</app-name><compression enabled="false"/><books id="C01">)";
        config += "<book-collection-name>Corpus</book-collection-name>";
        for (const std::filesystem::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string code = bookCode(text);
            if (code.empty()) {
                continue;
            }
            std::filesystem::copy_file(file, made.folder / file.filename());
            config += "<book id=\"" + code + "\"><name>" + code + "</name><filename>" + file.filename().string() +
                      "</filename></book>";
        }
        config += "</books></app-definition>\n";
        std::ofstream(made.folder / "Config.xml", std::ios::binary) << config;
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
