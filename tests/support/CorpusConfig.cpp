/*
 * Turns a folder of USFM books into the Config.xml of an edition. usfmFilesIn gathers the files,
 * and corpusConfig reads each one's book code and either lists the file or sets it aside as
 * uncoded.
 */
#include "support/CorpusConfig.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace vellumry::test {

namespace {

// The book code of the "\id" line at the start of a book's text.
std::string bookCode(const std::filesystem::path& file) {
    // Binary mode leaves line ends as they are, so a carriage return can follow the code and has
    // to end it too.
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t id = text.find("\\id ");
    if (id == std::string::npos) {
        return {};
    }
    const std::size_t start = id + 4;
    // "\id GEN Genesis" gives "GEN"; with nothing after the code, substr stops at the end of the
    // text.
    return text.substr(start, text.find_first_of(" \r\n", start) - start);
}

} // namespace

std::vector<std::filesystem::path> usfmFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> paths;
    // With the error code, a missing folder gives an empty list instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".usfm") {
            paths.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order.
    std::sort(paths.begin(), paths.end());
    return paths;
}

CorpusConfig corpusConfig(const std::vector<std::filesystem::path>& files, const std::string& name) {
    CorpusConfig made;
    made.xml = R"(<?xml version="1.0" encoding="utf-8"?>
<app-definition type="QVT"><app-name>Corpus</app-name><compression enabled="false"/><books id="C01">)";
    made.xml += "<book-collection-name>" + name + "</book-collection-name>";
    for (const std::filesystem::path& file : files) {
        const std::string code = bookCode(file);
        if (code.empty()) {
            made.uncoded.push_back(file);
            continue;
        }
        made.listed.push_back(file);
        made.xml += "<book id=\"" + code + "\"><name>" + code + "</name><filename>" + file.filename().string() +
                    "</filename></book>";
    }
    made.xml += "</books></app-definition>\n";
    return made;
}

} // namespace vellumry::test
