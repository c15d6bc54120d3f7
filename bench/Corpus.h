#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vellumry::bench {

// The folder of the World English Bible in USFM: the VELLUMRY_CORPUS_DIR
// environment variable when it is set, else the folder the build was given.
std::filesystem::path corpusFolder();

// The book files (.usfm) of the folder, in file-name order; none when the
// folder is missing.
std::vector<std::filesystem::path> usfmFilesIn(const std::filesystem::path& folder);
std::string readWholeFile(const std::filesystem::path& path);

// Every book file (.usfm) of the folder, in file-name order; empty when the
// folder is missing.
std::vector<std::string> readUsfmFolder(const std::filesystem::path& folder);

// The books of the corpus folder, read from disk once.
const std::vector<std::string>& corpusTexts();

} // namespace vellumry::bench
