#pragma once

#include "app/platform/Folders.h"

#include <filesystem>

namespace vellumry::platform {

// The user's XDG locations for this application (through Qt), with the
// given assets folder.
Folders standardFolders(std::filesystem::path assets);

} // namespace vellumry::platform
