#pragma once

#include "app/platform/Folders.h"
#include "common/parser/AppIdentityReader.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace vellumry::platform {

// Each edition keeps the reader's data in folders of its own, one under the
// data root (its "Annotations", "History", "Audio" and its single-instance
// lock) and one under the configuration root (its settings file), both
// named by editionFolderName inside a folder "editions". Editions whose
// collections share ids thus never read or write each other's files.
inline constexpr std::string_view kEditionsFolder = "editions";

// The name of an edition's own folders: a readable part made from its
// package name (its app name when it has none), then "-" and 16 hexadecimal
// digits of a digest of that name and of the canonical path of the
// edition's folder. The same edition, by whatever path it is opened, gets
// the same name; two editions that differ in either get different names.
// Whatever the edition's names hold, the result is a plain file name of
// ASCII letters, digits, ".", "-" and "_" that starts with a letter or a
// digit ("edition" stands for a readable part that keeps nothing).
std::string editionFolderName(const std::filesystem::path& assets, const AppIdentity& identity);

// The folders of the edition in `assets`, named from the identity its
// "Config.xml" declares (none for a missing or broken one) and its folder.
Folders editionFolders(std::filesystem::path assets, const std::filesystem::path& dataRoot,
                       const std::filesystem::path& configRoot);

} // namespace vellumry::platform
