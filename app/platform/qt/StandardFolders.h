#pragma once

#include "app/platform/Folders.h"

#include <filesystem>

namespace vellumry::platform {

// The edition's own folders (EditionFolders.h) under the user's XDG data and
// configuration locations for this application (through Qt), with the
// given assets folder.
Folders standardFolders(std::filesystem::path assets);

// Moves the reader's data kept before each edition had folders of its own
// into this edition's folders (EarlierReaderData.h). It holds the lock that
// every run of the program took on the data location before: while a run
// of that earlier program holds it, or another run moves the data, nothing
// is moved (logged), and a later start tries again.
void takeOverEarlierReaderData(const Folders& edition);

} // namespace vellumry::platform
