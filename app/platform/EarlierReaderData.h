#pragma once

#include "app/platform/Folders.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vellumry::platform {

// Before each edition had folders of its own, the reader's data lay in the
// data root itself ("Annotations", "History", "Audio") and the settings in
// the configuration root ("settings.json"). Nothing tells which edition
// wrote them, so the first edition opened afterwards takes them over: their
// owner is written down ("earlier-data-owner" in the data root's
// "editions"), then each is moved into the edition's folders with one
// rename. A run that stops midway leaves each piece whole in one place or
// the other, and the owner's next run moves the rest; every other edition
// leaves them alone. What the edition has already (a file of the same name)
// is never written over: the earlier file stays where it was.
//
// The caller keeps other runs of the program out while this runs.
class EarlierReaderData {
public:
    EarlierReaderData(std::filesystem::path dataRoot, std::filesystem::path configRoot);

    // Whether any earlier piece is still in its old place.
    bool remains() const;
    // Moves what remains into the edition's folders, when the edition owns
    // it or nobody does yet. What cannot be moved is logged and stays.
    void takeOver(const Folders& edition) const;

private:
    struct Piece {
        std::filesystem::path from;
        std::filesystem::path to;
    };
    std::vector<Piece> pieces(const Folders& edition) const;
    // Whether the edition owns the earlier data, made its owner when nobody is.
    bool claimFor(const std::string& editionName) const;

    std::filesystem::path mDataRoot;
    std::filesystem::path mConfigRoot;
};

} // namespace vellumry::platform
