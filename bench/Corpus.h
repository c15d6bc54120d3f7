#pragma once

#include <filesystem>
#include <optional>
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

// The corpus made an edition, once per process: its books copied into a
// fresh folder with a Config.xml that lists them in file-name order in one
// collection "C01", uncompressed. Removed when the process ends; none when
// the corpus is missing.
std::optional<std::filesystem::path> corpusEdition();

} // namespace vellumry::bench
