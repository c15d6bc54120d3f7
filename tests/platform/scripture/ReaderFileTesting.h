/*
 * Lets a test compare a folder's direct entries, subfolders named but not entered, with a fixed
 * list.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace vellumry::test {

// The names in the folder, sorted.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator visits entries in an unspecified order, so unsorted names could differ
    // between runs.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace vellumry::test
