#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// The one rule for a name that comes from data (the edition, a page, the
// network, a package) and is taken relative to a folder: it must stay inside
// that folder. Such a name is accepted only when it is not empty, not
// absolute, has no empty, "." or ".." segment between its "/" separators, and
// holds no backslash, NUL or other control character.
namespace vellumry {

// A relative name such as "style.css" or "illustrations/a.jpg".
bool isContainedName(std::string_view name);
// As isContainedName, for a plain file name directly in the folder (one
// segment, no "/" at all), such as a downloaded file's name.
bool isContainedFileName(std::string_view name);

// The folder and the name joined; none for a name that is not contained.
std::optional<std::filesystem::path> containedPath(const std::filesystem::path& folder, std::string_view name);
std::optional<std::filesystem::path> containedFilePath(const std::filesystem::path& folder, std::string_view name);

// As containedPath, and also none when symbolic links lead the joined path
// out of the folder: the path with its links resolved must lie inside the
// folder with its own links resolved. For folders whose files are opened by
// name, such as the edition's assets.
std::optional<std::filesystem::path> resolvedContainedPath(const std::filesystem::path& folder, std::string_view name);

} // namespace vellumry
