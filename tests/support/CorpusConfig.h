#pragma once

// How a folder of whole books in USFM becomes an edition, shared by the
// tests and the benchmarks: which files, and the Config.xml that lists them.
#include <filesystem>
#include <string>
#include <vector>

namespace vellumry::test {

// The book files (.usfm) of the folder, in file-name order; none when the
// folder is missing.
std::vector<std::filesystem::path> usfmFilesIn(const std::filesystem::path& folder);

// The Config.xml of an uncompressed edition with one collection "C01" named
// `name`, listing the files in the order given, each under the book code of
// its "\id" line.
struct CorpusConfig {
    std::string xml;
    // The files it lists, to be copied beside it.
    std::vector<std::filesystem::path> listed;
    // The files left out: they have no "\id" line.
    std::vector<std::filesystem::path> uncoded;
};
CorpusConfig corpusConfig(const std::vector<std::filesystem::path>& files, const std::string& name);

} // namespace vellumry::test
