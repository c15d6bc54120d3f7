#pragma once

#include <filesystem>
#include <string>

namespace vellumry::test {

// A file or folder under tests/data.
std::filesystem::path dataPath(const std::string& relative);

// The World English Bible in USFM: the VELLUMRY_CORPUS_DIR environment
// variable when it is set, else the folder the build was given. The tests
// that read it skip when it is not there.
std::filesystem::path corpusFolder();

// The whole file as bytes; fails the current test when it cannot be read.
std::string readFile(const std::filesystem::path& path);

// The bytes compressed as gzip data, as `gzip` writes a file.
std::string gzipped(const std::string& bytes);

// A fresh empty folder for one test, removed when the object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return mPath; }
    // Writes `content` to a file inside the folder (creating subfolders) and
    // returns its path.
    std::filesystem::path write(const std::string& relative, const std::string& content) const;

private:
    std::filesystem::path mPath;
};

} // namespace vellumry::test
