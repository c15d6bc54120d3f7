#include "common/utils/ContainedName.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace vellumry {

namespace {

bool isForbiddenByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte == '\\' || byte < 0x20 || byte == 0x7F;
}

bool isContainedSegment(std::string_view segment) {
    return !segment.empty() && segment != "." && segment != "..";
}

// The path with its links resolved as far as it exists; none when that fails.
std::optional<fs::path> resolved(const fs::path& path) {
    std::error_code error;
    fs::path result = fs::weakly_canonical(path, error);
    if (error) {
        return std::nullopt;
    }
    // "/a/b/" and "/a/b" are the same folder.
    if (!result.has_filename() && result.has_relative_path()) {
        result = result.parent_path();
    }
    return result;
}

// weakly_canonical takes a link whose target is missing for a name that is not
// there yet, while opening it would follow the link: the first part of the
// path that does not exist must not be such a link. The parts after it cannot
// exist at all.
bool passesThroughDanglingLink(const fs::path& path) {
    fs::path prefix;
    for (const fs::path& part : path) {
        prefix /= part;
        std::error_code error;
        if (!fs::exists(fs::status(prefix, error))) {
            return fs::is_symlink(fs::symlink_status(prefix, error));
        }
    }
    return false;
}

} // namespace

bool isContainedName(std::string_view name) {
    if (name.empty() || name.front() == '/' || std::any_of(name.begin(), name.end(), isForbiddenByte)) {
        return false;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = name.find('/', start);
        if (!isContainedSegment(name.substr(start, slash == std::string_view::npos ? slash : slash - start))) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        start = slash + 1;
    }
}

bool isContainedFileName(std::string_view name) {
    return name.find('/') == std::string_view::npos && isContainedName(name);
}

std::optional<fs::path> containedPath(const fs::path& folder, std::string_view name) {
    if (!isContainedName(name)) {
        return std::nullopt;
    }
    return folder / fs::path(name);
}

std::optional<fs::path> containedFilePath(const fs::path& folder, std::string_view name) {
    if (!isContainedFileName(name)) {
        return std::nullopt;
    }
    return folder / fs::path(name);
}

std::optional<fs::path> resolvedContainedPath(const fs::path& folder, std::string_view name) {
    std::optional<fs::path> path = containedPath(folder, name);
    if (!path || passesThroughDanglingLink(*path)) {
        return std::nullopt;
    }
    const std::optional<fs::path> realFolder = resolved(folder);
    const std::optional<fs::path> realPath = resolved(*path);
    if (!realFolder || !realPath) {
        return std::nullopt;
    }
    const auto [inFolder, inPath] =
        std::mismatch(realFolder->begin(), realFolder->end(), realPath->begin(), realPath->end());
    if (inFolder != realFolder->end()) {
        return std::nullopt;
    }
    return path;
}

} // namespace vellumry
