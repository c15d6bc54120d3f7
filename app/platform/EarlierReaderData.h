#pragma once

#include "app/platform/Folders.h"
#include "common/utils/Result.h"
#include "platform/scripture/ReaderDataMerge.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vellumry::platform {

// Before each edition had folders of its own, the reader's data lay in the
// data root itself ("Annotations", "History", "Audio") and the settings in
// the configuration root ("settings.json"). Nothing tells which edition
// wrote them, so the first edition that takes them over owns them: its name
// is written down ("earlier-data-owner" in the data root's "editions"), and
// every other edition leaves them alone. The caller hands them only to an
// edition that opens.
//
// A piece the edition does not have yet moves into its folders with one
// rename. A piece it has already is first moved beside its own, into the
// folder kWaitingFolder of the edition's data (or configuration) folder,
// then merged into it file by file: a chapter's annotations entry by entry,
// the history by date, the settings key by key (through the merge the
// caller gives), any other file kept when it is the same as the edition's.
// What cannot be merged, and a chapter's annotations or a history that
// cannot be read whole, go to the folder kNotMergedFolder beside, untouched,
// and the reader is told where. So do annotations on places the edition
// does not have (a verse, chapter, book or collection), when the caller
// gives a way to tell: in a chapter file of their own there. A run that stops midway leaves each piece whole in
// one of these places, and the next run goes on from there.
//
// The caller keeps other runs of the program out while this runs.
class EarlierReaderData {
public:
    // Merges the earlier settings file into the edition's one, key by key:
    // a key only the earlier file has is added; for a key both have, the
    // edition's value stays unless `earlierWins`.
    using SettingsMerge = std::function<Result(const std::filesystem::path& earlier,
                                               const std::filesystem::path& edition, bool earlierWins)>;

    static constexpr std::string_view kWaitingFolder = "earlier-data-to-merge";
    static constexpr std::string_view kNotMergedFolder = "earlier-data-not-merged";

    EarlierReaderData(std::filesystem::path dataRoot, std::filesystem::path configRoot, SettingsMerge mergeSettings,
                      readerdata::AnnotationPlaceCheck placeCheck = {});

    // Whether any earlier piece is still in its old place.
    bool remains() const;
    // Whether earlier data moved beside the edition's waits to be merged.
    bool waitsToMerge(const Folders& edition) const;

    // Moves what remains into the edition's folders, when the edition owns
    // it or nobody does yet, then merges what waits. Answers what the reader
    // is to be told (each detail is logged): what stays in its old place,
    // and what could not be merged and where it is kept.
    std::vector<std::string> takeOver(const Folders& edition) const;
    // Only merges what waits, in the edition's folders already.
    std::vector<std::string> mergeWaiting(const Folders& edition) const;

private:
    enum class Kind { Annotations, History, Audio, Settings };
    struct Piece {
        Kind kind;
        std::filesystem::path from;    // the old place
        std::filesystem::path to;      // the edition's own
        std::filesystem::path waiting; // beside the edition's, to be merged
        std::filesystem::path notMerged;
    };
    struct Outcome;

    std::vector<Piece> pieces(const Folders& edition) const;
    // Whether the edition owns the earlier data, made its owner when nobody is.
    bool claimFor(const std::string& editionName) const;
    std::vector<std::string> run(const Folders& edition, bool fromOldPlace) const;
    // Into the edition's place when it has none, else beside it to wait.
    void moveOrWait(const Piece& piece, Outcome& outcome) const;
    // Merges what waits into the edition's own: a folder entry by entry.
    void mergeEntry(const Piece& piece, const std::filesystem::path& waiting, const std::filesystem::path& own,
                    bool earlierWins, Outcome& outcome) const;
    // What became of one entry: merged (or moved in), or else kept apart
    // and the reader told.
    void settle(const Piece& piece, const std::filesystem::path& waiting, const std::filesystem::path& own,
                const Result& merged, Outcome& outcome) const;
    // Whether the piece's annotations are looked at for places the edition
    // lacks.
    bool checksPlaces(const Piece& piece) const;
    // Sets the annotations of a waiting chapter file on places the edition
    // lacks apart; false when the file has gone with them.
    bool setApartWithoutPlace(const Piece& piece, const std::filesystem::path& waiting, Outcome& outcome) const;
    Result mergeFile(Kind kind, const std::filesystem::path& waiting, const std::filesystem::path& own,
                     bool earlierWins) const;
    // Whether the reader's files of that kind there (one file, or all in a
    // folder) read whole; the first that does not, with why.
    Result readsWhole(Kind kind, const std::filesystem::path& path) const;
    std::vector<std::string> told(const Outcome& outcome) const;

    std::filesystem::path mDataRoot;
    std::filesystem::path mConfigRoot;
    SettingsMerge mMergeSettings;
    readerdata::AnnotationPlaceCheck mPlaceCheck;
};

} // namespace vellumry::platform
