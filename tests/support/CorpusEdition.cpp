#include "support/CorpusEdition.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace vellumry::test {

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

} // namespace

std::unique_ptr<TemporaryFolder> makeCorpusEdition(const std::filesystem::path& corpus, const std::string& name) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(corpus, error)) {
        if (entry.path().extension() == ".usfm") {
            files.push_back(entry.path());
        }
    }
    if (files.empty()) {
        return nullptr;
    }
    std::sort(files.begin(), files.end());
    auto edition = std::make_unique<TemporaryFolder>();
    std::string config = R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT"><app-name>Corpus</app-name><compression enabled="false"/><books id="C01">)";
    config += "<book-collection-name>" + name + "</book-collection-name>";
    for (const std::filesystem::path& file : files) {
        const std::string code = bookCode(readFile(file));
        EXPECT_FALSE(code.empty()) << file;
        // Copied, not linked: the assets folder does not follow links that lead out of it.
        std::filesystem::copy_file(file, edition->path() / file.filename());
        config += "<book id=\"" + code + "\"><name>" + code + "</name><filename>" + file.filename().string() +
                  "</filename></book>";
    }
    config += "</books></app-definition>\n";
    edition->write("Config.xml", config);
    return edition;
}

} // namespace vellumry::test
