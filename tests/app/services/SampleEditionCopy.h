#pragma once

#include "support/TestData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace vellumry::services::testing {

// A copy of the sample edition in the temporary folder, for tests that add
// files to it or change its app definition; answers the copy's path.
inline std::filesystem::path copySampleEdition(const vellumry::test::TemporaryFolder& folder) {
    const std::filesystem::path assets = folder.path() / "assets";
    std::filesystem::copy(VELLUMRY_SAMPLE_ASSETS, assets, std::filesystem::copy_options::recursive);
    return assets;
}

// Puts `text` into the copy's app definition just before its first line that
// starts with `before`.
inline void insertIntoConfig(const std::filesystem::path& assets, const std::string& before, const std::string& text) {
    const std::filesystem::path config = assets / "Config.xml";
    std::string xml = vellumry::test::readFile(config);
    const std::size_t at = xml.find(before);
    ASSERT_NE(at, std::string::npos) << before;
    xml.insert(at, text);
    std::ofstream(config, std::ios::binary | std::ios::trunc) << xml;
}

} // namespace vellumry::services::testing
