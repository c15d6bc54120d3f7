/*
 * Carries reader data from the old shared roots into one edition's folders, by way of a waiting
 * folder, with a further folder for what could not be merged. `run` drives it: it settles who owns
 * the data, then takes the pieces in turn, `moveOrWait` emptying the old place and `mergeEntry`
 * the waiting one. What is still to be done is read from the disk, so a later run goes on from
 * what it finds there. An `Outcome` handed along gathers the failures, which `told` turns into
 * messages.
 */
#include "app/platform/EarlierReaderData.h"

#include "app/platform/EditionFolders.h"
#include "common/utils/AtomicFile.h"
#include "common/utils/Log.h"
#include "common/utils/RegularFile.h"
#include "common/utils/TextHelpers.h"
#include "platform/scripture/ReaderDataMerge.h"

#include <algorithm>
#include <system_error>

namespace vellumry::platform {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOwnerFile = "earlier-data-owner";
constexpr std::string_view kHistoryFile = "history.xml";

// A link is looked at itself, not what it points to, so a link whose target is gone still counts
// as there and its name is not taken for free.
bool isThere(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// A link to a folder is no folder here, so the walks below move or refuse the link and do not
// enter what it points to.
bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(fs::symlink_status(path, error));
}

bool isPlainFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(path, error));
}

// A rename can replace a file already at `to`, so callers look first that the place is free.
// Parent folders are made here, as the waiting one may not exist yet.
Result moved(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    if (!error) {
        fs::rename(from, to, error);
    }
    return error ? Result::failed(from.string(), error.message()) : Result{};
}

// Moves `from` to `to`; into a folder that is there already, piece by piece.
// A piece that finds one of its name there stays. What stayed is listed.
void moveInto(const fs::path& from, const fs::path& to, std::vector<Result>& stayed) {
    if (!isThere(to)) {
        if (Result move = moved(from, to); !move) {
            stayed.push_back(std::move(move));
        }
        return;
    }
    // Two folders merge; a file meeting anything, or a folder meeting a file, stays where it is,
    // so nothing already waiting from a run cut short is replaced.
    if (!isFolder(from) || !isFolder(to)) {
        stayed.push_back(Result::failed(from.string(), "one of its name waits already in " + to.string()));
        return;
    }
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
        moveInto(entry.path(), to / entry.path().filename(), stayed);
    }
    if (error) {
        stayed.push_back(Result::failed(from.string(), error.message()));
    }
    // Works only on an empty folder: when a piece stayed inside, the removal fails and the folder
    // stays with it.
    fs::remove(from, error);
}

// The path itself when nothing is there, else the first free one of
// "NAME-2.EXT", "NAME-3.EXT" ...
fs::path freePath(const fs::path& path) {
    if (!isThere(path)) {
        return path;
    }
    for (int number = 2;; ++number) {
        // The number goes before the extension: "history.xml" gives "history-2.xml", so the file
        // keeps its kind, and a folder "Audio" gives "Audio-2".
        fs::path numbered =
            path.parent_path() / (path.stem().string() + "-" + std::to_string(number) + path.extension().string());
        if (!isThere(numbered)) {
            return numbered;
        }
    }
}

// Sizes are compared first, as both files are then held in memory whole. A file that cannot be
// read counts as different, which keeps the earlier copy.
bool sameContent(const fs::path& a, const fs::path& b) {
    std::error_code error;
    if (!isPlainFile(a) || !isPlainFile(b) || fs::file_size(a, error) != fs::file_size(b, error) || error) {
        return false;
    }
    const RegularFileRead first = readRegularFile(a);
    const RegularFileRead second = readRegularFile(b);
    return first.isRead() && second.isRead() && first.bytes == second.bytes;
}

bool isChapterAnnotationFile(const fs::path& path) {
    const std::string name = path.filename().string();
    return name.starts_with("a-") && name.ends_with(".xml");
}

// The reader moved in the edition: its history holds more than the place it
// opened at (or cannot be read whole, which is taken as used).
bool readerUsed(const Folders& edition) {
    const std::optional<std::size_t> items = readerdata::historyItemCount(edition.data() / "History" / kHistoryFile);
    return !items || *items > 1;
}

// A folder emptied by the merge goes.
void removeIfEmpty(const fs::path& folder) {
    std::error_code error;
    if (isFolder(folder) && fs::is_empty(folder, error)) {
        fs::remove(folder, error);
    }
}

std::string joined(const std::vector<fs::path>& paths) {
    std::string text;
    for (const fs::path& path : paths) {
        text += (text.empty() ? "" : ", ") + path.string();
    }
    return text;
}

} // namespace

struct EarlierReaderData::Outcome {
    // What could not leave its old place, and why.
    std::vector<Result> stayed;
    // Where what could not be merged is kept.
    std::vector<fs::path> keptApart;

    void keptIn(const fs::path& folder) {
        if (std::ranges::find(keptApart, folder) == keptApart.end()) {
            keptApart.push_back(folder);
        }
    }
};

EarlierReaderData::EarlierReaderData(std::filesystem::path dataRoot, std::filesystem::path configRoot,
                                     SettingsMerge mergeSettings, readerdata::AnnotationPlaceCheck placeCheck)
    : mDataRoot(std::move(dataRoot)), mConfigRoot(std::move(configRoot)), mMergeSettings(std::move(mergeSettings)),
      mPlaceCheck(std::move(placeCheck)) {}

// Lays out the places a piece can be in. The history has "History" in the data root, in the
// edition's data folder, in its waiting folder and in its not-merged folder; `settle` relies on
// the last two lying directly in those folders.
std::vector<EarlierReaderData::Piece> EarlierReaderData::pieces(const Folders& edition) const {
    const fs::path waitingData = edition.data() / kWaitingFolder;
    const fs::path waitingConfig = edition.config() / kWaitingFolder;
    const fs::path apartData = edition.data() / kNotMergedFolder;
    const fs::path apartConfig = edition.config() / kNotMergedFolder;
    const fs::path settings(Folders::kSettingsFile);
    // The settings first: whether the earlier ones win is told by the
    // edition's history as it was before any earlier history came in.
    std::vector<Piece> found{{Kind::Settings, mConfigRoot / settings, edition.settingsFile(), waitingConfig / settings,
                              apartConfig / settings}};
    for (const auto& [kind, name] : {std::pair{Kind::Annotations, "Annotations"}, std::pair{Kind::History, "History"},
                                     std::pair{Kind::Audio, "Audio"}}) {
        found.push_back({kind, mDataRoot / name, edition.data() / name, waitingData / name, apartData / name});
    }
    return found;
}

bool EarlierReaderData::remains() const {
    const Folders none({}, {}, {});
    return std::ranges::any_of(pieces(none), [](const Piece& piece) { return isThere(piece.from); });
}

bool EarlierReaderData::waitsToMerge(const Folders& edition) const {
    return isThere(edition.data() / kWaitingFolder) || isThere(edition.config() / kWaitingFolder);
}

// An owner file that is there but cannot be read gives false, as another edition may own the data.
// With no file, the name is written before anything moves: a run cut short later finds its own
// name and goes on.
bool EarlierReaderData::claimFor(const std::string& editionName) const {
    const fs::path owner = mDataRoot / kEditionsFolder / kOwnerFile;
    if (isThere(owner)) {
        const RegularFileRead named = readRegularFile(owner);
        return named.isRead() && text::trimBlanks(named.bytes) == editionName;
    }
    std::error_code error;
    fs::create_directories(owner.parent_path(), error);
    const Result written = writeFileAtomically(owner, editionName + '\n');
    if (!written) {
        log::write("Earlier reader data stays where it is, its owner cannot be written: " + written.describe());
    }
    return written.isOk();
}

std::vector<std::string> EarlierReaderData::takeOver(const Folders& edition) const {
    return run(edition, true);
}

std::vector<std::string> EarlierReaderData::mergeWaiting(const Folders& edition) const {
    return run(edition, false);
}

// Works piece by piece, moving and then merging one before the next. Without ownership the old
// place is left alone, yet what waits in the edition's folders from an earlier run is still
// merged.
std::vector<std::string> EarlierReaderData::run(const Folders& edition, bool fromOldPlace) const {
    Outcome outcome;
    bool owner = false;
    if (fromOldPlace && remains()) {
        // The name of the edition's data folder serves as its identity, so it has to stay the same
        // from run to run for a claim to hold.
        owner = claimFor(edition.data().filename().string());
        if (!owner) {
            log::write("Earlier reader data belongs to another edition and stays in " + mDataRoot.string());
        }
    }
    // Taken once, ahead of the loop: merging the history can add items, and a count taken
    // afterwards could make a barely used edition look used. With 1 item the earlier settings win,
    // with 2 the edition's do.
    const bool earlierWins = !readerUsed(edition);
    for (const Piece& piece : pieces(edition)) {
        if (owner && isThere(piece.from)) {
            moveOrWait(piece, outcome);
        }
        if (isThere(piece.waiting)) {
            mergeEntry(piece, piece.waiting, piece.to, earlierWins, outcome);
        }
    }
    removeIfEmpty(edition.data() / kWaitingFolder);
    removeIfEmpty(edition.config() / kWaitingFolder);
    return told(outcome);
}

void EarlierReaderData::moveOrWait(const Piece& piece, Outcome& outcome) const {
    const std::size_t before = outcome.stayed.size();
    // A piece holding a file that cannot be read waits too: the merge moves
    // the rest in and keeps that file apart. So do annotations whose places
    // are to be looked at.
    if (isThere(piece.to) || !readsWhole(piece.kind, piece.from) || checksPlaces(piece)) {
        moveInto(piece.from, piece.waiting, outcome.stayed);
    } else if (Result move = moved(piece.from, piece.to); !move) {
        outcome.stayed.push_back(std::move(move));
    } else {
        log::write("Earlier reader data moved to this edition's folder: " + piece.to.string());
    }
    for (std::size_t i = before; i < outcome.stayed.size(); ++i) {
        log::write("Earlier reader data stays where it is: " + outcome.stayed[i].describe());
    }
}

std::vector<std::string> EarlierReaderData::told(const Outcome& outcome) const {
    std::vector<std::string> told;
    if (!outcome.stayed.empty()) {
        told.push_back("Some of your earlier bookmarks, notes, history, downloads or settings could not be moved to "
                       "this edition (" +
                       outcome.stayed.front().describe() + "). They stay where they were, in " + mDataRoot.string() +
                       " and " + mConfigRoot.string() + ", and the next start tries again.");
    }
    if (!outcome.keptApart.empty()) {
        told.push_back("Some of your earlier bookmarks, notes, history, downloads or settings could not be merged "
                       "with this edition's own. They are kept in " +
                       joined(outcome.keptApart) + ".");
    }
    return told;
}

// Goes down the waiting tree and the edition's own side by side. A chapter file first gives up
// annotations whose places are lacking; then an entry with no counterpart is moved in, two folders
// are walked, and two files are merged, with `settle` told how a move or merge ended.
void EarlierReaderData::mergeEntry(const Piece& piece, const fs::path& waiting, const fs::path& own,
                                   bool earlierWins, Outcome& outcome) const {
    if (checksPlaces(piece) && isPlainFile(waiting) && isChapterAnnotationFile(waiting) &&
        !setApartWithoutPlace(piece, waiting, outcome)) {
        return;
    }
    if (!isThere(own)) {
        // Moved in whole when all of it reads; a file that does not stays
        // apart, untouched, and a folder holding one goes in entry by entry,
        // as does one whose annotations' places are looked at.
        const Result readable = readsWhole(piece.kind, waiting);
        // A file goes straight to `settle`, moved in when it reads and kept apart when not. A
        // folder goes in whole only when all of it reads and no places are to be checked; else
        // `own` is made empty and the walk below takes the entries singly, so one unreadable file
        // among ten does not hold back nine.
        if ((readable && !(checksPlaces(piece) && isFolder(waiting))) || !isFolder(waiting)) {
            settle(piece, waiting, own, readable ? moved(waiting, own) : readable, outcome);
            return;
        }
        std::error_code error;
        fs::create_directories(own, error);
        if (error) {
            settle(piece, waiting, own, Result::failed(own.string(), error.message()), outcome);
            return;
        }
    }
    if (isFolder(waiting) && isFolder(own)) {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(waiting, error)) {
            mergeEntry(piece, entry.path(), own / entry.path().filename(), earlierWins, outcome);
        }
        removeIfEmpty(waiting);
        return;
    }
    Result merged;
    if (isPlainFile(waiting) && isPlainFile(own)) {
        merged = mergeFile(piece.kind, waiting, own, earlierWins);
        if (merged) {
            std::error_code error;
            fs::remove(waiting, error);
        }
    } else {
        merged = Result::failed(waiting.string(), "the edition has one of its name that is not of its kind");
    }
    settle(piece, waiting, own, merged, outcome);
}

void EarlierReaderData::settle(const Piece& piece, const fs::path& waiting, const fs::path& own,
                               const Result& merged, Outcome& outcome) const {
    if (merged) {
        log::write("Earlier reader data merged into this edition's: " + own.string());
        return;
    }
    // Kept where the reader finds it, under the same place in a folder of its own.
    const fs::path relative = waiting.lexically_relative(piece.waiting);
    // For a piece settled as a whole, such as the settings, the relative path is "." and the
    // piece's own place is used. "Annotations/a-1.xml" goes to "a-1.xml" in the piece's folder, or
    // to "a-1-2.xml" when that name is taken.
    const fs::path apart = freePath(relative == "." ? piece.notMerged : piece.notMerged / relative);
    if (moved(waiting, apart)) {
        log::write("Earlier reader data not merged (" + merged.describe() + "), kept in " + apart.string());
        // The parent is the not-merged folder itself, so failures in annotations, history and
        // audio name one folder to the reader.
        outcome.keptIn(piece.notMerged.parent_path());
    } else {
        log::write("Earlier reader data not merged (" + merged.describe() + "), it waits in " + waiting.string());
        // When this move fails too, the entry keeps waiting, and a later run takes it up again.
        outcome.keptIn(piece.waiting.parent_path());
    }
}

bool EarlierReaderData::checksPlaces(const Piece& piece) const {
    return piece.kind == Kind::Annotations && mPlaceCheck;
}

bool EarlierReaderData::setApartWithoutPlace(const Piece& piece, const fs::path& waiting, Outcome& outcome) const {
    const fs::path apart = freePath(piece.notMerged / waiting.lexically_relative(piece.waiting));
    const readerdata::AnnotationsSetApart setApart =
        readerdata::setApartAnnotationsWithoutPlace(waiting, mPlaceCheck, apart);
    if (!setApart.written.isOk()) {
        // They go in with the rest: nothing is lost.
        log::write("Earlier annotations on places this edition does not have could not be set apart: " +
                   setApart.written.describe());
    } else if (setApart.count > 0) {
        log::write("Earlier reader data not merged (" + std::to_string(setApart.count) +
                   " annotations on places this edition does not have, such as " + setApart.firstLack + "), kept in " +
                   apart.string());
        outcome.keptIn(piece.notMerged.parent_path());
    }
    // A file whose annotations all went apart is gone, and the caller must not try to move or
    // merge it.
    return isThere(waiting);
}

// Changes nothing: it goes down through folders and stops at the first file that fails. Files
// other than chapter annotations and the history count as reading whole without being opened, as
// moving them takes no parsing.
Result EarlierReaderData::readsWhole(Kind kind, const fs::path& path) const {
    if (isFolder(path)) {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(path, error)) {
            if (Result read = readsWhole(kind, entry.path()); !read) {
                return read;
            }
        }
        return {};
    }
    if (kind == Kind::Annotations && isChapterAnnotationFile(path)) {
        return readerdata::readsAsAnnotations(path);
    }
    if (kind == Kind::History && path.filename() == kHistoryFile) {
        return readerdata::readsAsHistory(path);
    }
    return {};
}

Result EarlierReaderData::mergeFile(Kind kind, const fs::path& waiting, const fs::path& own,
                                    bool earlierWins) const {
    if (kind == Kind::Settings) {
        return mMergeSettings ? mMergeSettings(waiting, own, earlierWins)
                              : Result::failed(waiting.string(), "settings cannot be merged here");
    }
    if (kind == Kind::Annotations && isChapterAnnotationFile(waiting)) {
        return readerdata::mergeAnnotationFiles(waiting, own);
    }
    if (kind == Kind::History && waiting.filename() == kHistoryFile) {
        return readerdata::mergeHistoryFiles(waiting, own);
    }
    // Files with no merge of their own, audio among them, succeed only when equal: the edition's
    // copy then stands for both and the caller removes the waiting one. One that differs fails
    // here and is kept apart by `settle`.
    return sameContent(waiting, own) ? Result{}
                                     : Result::failed(waiting.string(), "it differs from the edition's own " +
                                                                            own.filename().string());
}

} // namespace vellumry::platform
