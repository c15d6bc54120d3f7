#include "app/platform/EarlierReaderData.h"

#include "app/platform/EditionFolders.h"
#include "common/utils/AtomicFile.h"
#include "common/utils/Log.h"
#include "common/utils/TextHelpers.h"

#include <array>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

namespace vellumry::platform {

namespace {

namespace fs = std::filesystem;

// The support folders as they lay in the data root.
constexpr std::array<std::string_view, 3> kDataPieces{"Annotations", "History", "Audio"};
constexpr std::string_view kOwnerFile = "earlier-data-owner";

bool isThere(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(fs::symlink_status(path, error));
}

// Moves `from` to `to`; into a folder that is there already, piece by piece.
// False when anything stayed behind (logged).
bool moveInto(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (!isThere(to)) {
        fs::create_directories(to.parent_path(), error);
        fs::rename(from, to, error);
        if (error) {
            log::write("Earlier reader data stays where it is: " + from.string() + ": " + error.message());
            return false;
        }
        return true;
    }
    if (!isFolder(from) || !isFolder(to)) {
        log::write("Earlier reader data stays where it is, the edition has its own: " + from.string());
        return false;
    }
    bool all = true;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
        all = moveInto(entry.path(), to / entry.path().filename()) && all;
    }
    if (error) {
        log::write("Earlier reader data stays where it is: " + from.string() + ": " + error.message());
        return false;
    }
    if (all) {
        fs::remove(from, error);
    }
    return all;
}

} // namespace

EarlierReaderData::EarlierReaderData(std::filesystem::path dataRoot, std::filesystem::path configRoot)
    : mDataRoot(std::move(dataRoot)), mConfigRoot(std::move(configRoot)) {}

std::vector<EarlierReaderData::Piece> EarlierReaderData::pieces(const Folders& edition) const {
    std::vector<Piece> found;
    for (const std::string_view name : kDataPieces) {
        found.push_back({mDataRoot / name, edition.data() / name});
    }
    found.push_back({mConfigRoot / Folders::kSettingsFile, edition.settingsFile()});
    return found;
}

bool EarlierReaderData::remains() const {
    const Folders none({}, {}, {});
    for (const Piece& piece : pieces(none)) {
        if (isThere(piece.from)) {
            return true;
        }
    }
    return false;
}

bool EarlierReaderData::claimFor(const std::string& editionName) const {
    const fs::path owner = mDataRoot / kEditionsFolder / kOwnerFile;
    if (isThere(owner)) {
        std::ifstream in(owner, std::ios::binary);
        const std::string named((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return in && text::trimBlanks(named) == editionName;
    }
    std::error_code error;
    fs::create_directories(owner.parent_path(), error);
    const Result written = writeFileAtomically(owner, editionName + '\n');
    if (!written) {
        log::write("Earlier reader data stays where it is, its owner cannot be written: " + written.describe());
    }
    return written.isOk();
}

void EarlierReaderData::takeOver(const Folders& edition) const {
    if (!remains()) {
        return;
    }
    const std::string editionName = edition.data().filename().string();
    if (!claimFor(editionName)) {
        log::write("Earlier reader data belongs to another edition and stays in " + mDataRoot.string());
        return;
    }
    for (const Piece& piece : pieces(edition)) {
        if (isThere(piece.from) && moveInto(piece.from, piece.to)) {
            log::write("Earlier reader data moved to this edition's folder: " + piece.to.string());
        }
    }
}

} // namespace vellumry::platform
