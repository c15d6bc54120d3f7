#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vellumry {

// What became of a write: on failure, a short reason naming the file.
struct FileWriteResult {
    bool ok = false;
    std::string error;

    explicit operator bool() const { return ok; }
};

// Replaces the file's contents all at once: the bytes go to a new file in the
// same folder, which is then renamed over the old one. A failed write leaves
// the old file as it was and no temporary file behind. The folder must exist.
FileWriteResult writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

} // namespace vellumry
