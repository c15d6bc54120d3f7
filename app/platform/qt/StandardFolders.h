#pragma once

#include "app/platform/Folders.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vellumry::platform {

// The edition's own folders (EditionFolders.h) under the user's XDG data and
// configuration locations for this application (through Qt), with the
// given assets folder.
Folders standardFolders(std::filesystem::path assets);

// Whether reader data kept before each edition had folders of its own is
// still in its old place, or waits in this edition's folders to be merged
// (EarlierReaderData.h).
bool earlierReaderDataWaits(const Folders& edition);

// Moves that data into this edition's folders, merging it with what the
// edition has already, and keeps annotations on places the edition does not
// have apart; the caller hands it only to an edition that opens.
// It holds the lock that every run of the program took on the data
// location before: while a run of that earlier program holds it, or another
// run moves the data, nothing is moved from there (logged), and a later
// start tries again. Answers what the reader is to be told.
std::vector<std::string> takeOverEarlierReaderData(const Folders& edition);

} // namespace vellumry::platform
