/*
 * Checks a name from outside by its text alone and joins it to a folder; no disk is read, so the
 * file need not exist.
 */
#include "app/platform/ContainedPath.h"

#include <algorithm>

namespace vellumry::platform {

namespace {

bool hasParentSegment(std::string_view name) {
    // For "a/.." the second pass starts at 2, finds no further "/", and `min` makes the end 4, so
    // the last segment is compared too.
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") {
            return true;
        }
        start = end + 1;
    }
    return false;
}

} // namespace

std::optional<std::filesystem::path> containedPath(const std::filesystem::path& folder, std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos || hasParentSegment(name)) {
        return std::nullopt;
    }
    return folder / std::filesystem::path(name);
}

std::optional<std::filesystem::path> containedFile(const std::filesystem::path& folder, std::string_view name) {
    if (name.find('/') != std::string_view::npos || name == ".") {
        return std::nullopt;
    }
    return containedPath(folder, name);
}

} // namespace vellumry::platform
