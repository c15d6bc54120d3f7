#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace vellumry::platform {

// The path of a name that comes from the edition, a page or the network
// inside its folder ("style.css", "illustrations/a.jpg"); none for a name
// that could lead anywhere else: empty, absolute, with a ".." segment, a
// backslash or a NUL byte.
std::optional<std::filesystem::path> containedPath(const std::filesystem::path& folder, std::string_view name);

// As containedPath, for a name that must also be a plain file name directly
// in the folder (no "/" at all), such as a downloaded file's name.
std::optional<std::filesystem::path> containedFile(const std::filesystem::path& folder, std::string_view name);

} // namespace vellumry::platform
