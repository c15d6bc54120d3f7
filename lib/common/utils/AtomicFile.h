#pragma once

#include "common/utils/Result.h"

#include <filesystem>
#include <string_view>

namespace vellumry {

// Replaces the file's contents all at once: the bytes go to a new file in the
// same folder, which is then renamed over the old one. A failed write leaves
// the old file as it was and no temporary file behind, and fails with the
// file and the reason. The folder must exist.
Result writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

// Removes the temporary files that writes into the folder left behind when
// the program stopped between creating and renaming them; for a folder that
// only this program writes, before it writes there.
void removeStrayTemporaryFiles(const std::filesystem::path& folder);

} // namespace vellumry
