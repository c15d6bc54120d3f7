#include "support/TestData.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include <libdeflate.h>

namespace vellumry::test {

std::filesystem::path dataPath(const std::string& relative) {
    return std::filesystem::path(VELLUMRY_TEST_DATA_DIR) / relative;
}

std::filesystem::path corpusFolder() {
    const char* fromEnvironment = std::getenv("VELLUMRY_CORPUS_DIR");
    return fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : VELLUMRY_CORPUS_DIR;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

TemporaryFolder::TemporaryFolder() {
    std::random_device random;
    mPath = std::filesystem::temp_directory_path() / ("vellumry-test-" + std::to_string(random()));
    std::filesystem::create_directories(mPath);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

std::filesystem::path TemporaryFolder::write(const std::string& relative, const std::string& content) const {
    const auto path = mPath / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << content;
    return path;
}

std::string gzipped(const std::string& bytes) {
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(6), &libdeflate_free_compressor);
    std::string out(libdeflate_gzip_compress_bound(compressor.get(), bytes.size()), '\0');
    out.resize(libdeflate_gzip_compress(compressor.get(), bytes.data(), bytes.size(), out.data(), out.size()));
    return out;
}

} // namespace vellumry::test
