#pragma once

#include "common/utils/Result.h"
#include "platform/scripture/AISHistoryManagerIOS.h"
#include "scripture/history/ALSHistory.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class ALSAppLibrary;
class ALSReference;

namespace vellumry::model {
class Book;
}

namespace vellumry::services {

class ReaderDataSaves;
class Scripture;

// The reader's reading history: the chapters (with the verses asked for)
// that the reading screen put in place, oldest first, kept in "history.xml"
// in the support folder "History". The list, its cap and the rule that
// merges or replaces the latest item are the core's; this model decides when
// the file is read, written and deleted, and turns a book's chapter into a
// core reference.
//
// The file is never replaced by a history that did not start from it: the
// first change reads the file first when nobody has yet, and a file that
// could not be read whole is kept beside itself ("history.xml.damaged")
// before anything replaces it, even when it reads well by then.
//
// A save that fails leaves the list as it is and is told to `saves`; the
// next change (or the reader's save again) writes the whole list again.
// The history page shows this run's history, with what waits to be saved
// marked: the chapters read since a save last worked as not stored yet, and
// the stored items this run no longer holds (a clearing that waits) as still
// stored. While `saves` says the data is read-only, nothing is written.
// Main thread only.
class History {
public:
    // `scripture` and `saves` outlive the model. `folder` is the support
    // folder "History"; without one nothing is read or written and the
    // history lives in memory only. Temporary files that an interrupted save
    // left in the folder are removed here (unless the data is read-only).
    History(Scripture& scripture, std::optional<std::filesystem::path> folder, ReaderDataSaves& saves);
    ~History();
    History(const History&) = delete;
    History& operator=(const History&) = delete;

    // Replaces the list by the file's items: all of them, or those before a
    // fault (logged; the file is then kept aside before its next
    // replacement); empty when there is no file or no folder. Needs the
    // library loaded; before that the list is emptied and nothing is read.
    void loadHistory();
    // What the last read found of the file.
    AISHistoryManagerIOS::FileState fileState() const { return mFileState; }

    // Adds the chapter of the book (0: its introduction) with the verses
    // asked for ("" for none) and saves. Nothing happens when the book's
    // collection is not known. The core list ignores a reference equal to its
    // latest item's, replaces a latest item younger than 5 seconds, and keeps
    // at most 100 items.
    void addItem(const model::Book& book, int chapter, const std::string& verse);
    // Adds without saving.
    void addItem(const ALSReference& reference);

    // Writes the whole list to the file, or deletes the file when the list is
    // empty. Nothing is written, and success is answered, without a folder
    // or before the library is loaded; a failure, with nothing written, while
    // the data is read-only.
    Result saveHistory();
    // Empties the list and deletes the file; answers how that went.
    Result clearHistory();

    // The history page, newest first, with what waits marked and
    // `emptyText` for an empty history; a tap on an item asks for "I-" and
    // its position. "" before the library is loaded.
    std::string historyHtml(std::string_view emptyText = {});

    bool isEmpty() const { return mHistory.isEmpty(); }
    // The item at that position of the last history page (position 0 is
    // the oldest), or of the page as it would be written now before the
    // first; nullptr past the end.
    const ALSHistoryItem* item(std::size_t position) const;
    // The history of this run, stored or not.
    const ALSHistory& alsHistory() const { return mHistory; }
    // The history as its file holds it.
    const ALSHistory& storedHistory() const { return mStored; }

private:
    // The store of the loaded library's file; nullptr without a folder or a
    // loaded library. Made again when the library has been loaded anew.
    AISHistoryManagerIOS* store();
    // Reads the file once before the first change, so that no save replaces
    // a file whose items were never read.
    void loadBeforeFirstChange();
    // A file that could not be read when it was opened goes aside before the
    // first save replaces or deletes it.
    Result keepUnreadFileAside();

    // The items the page lists, oldest first: the stored items this run no
    // longer holds, then this run's history; the positions of those that
    // wait are marked.
    struct Listed {
        std::vector<const ALSHistoryItem*> items;
        std::set<std::size_t> deletionsWaiting;
        std::set<std::size_t> additionsWaiting;
    };
    Listed listed() const;

    Result writeHistory();
    // Saves and tells `saves`, naming the change for the reader.
    Result saveHistory(std::string_view what);

    Scripture& mScripture;
    std::optional<std::filesystem::path> mFolder;
    ReaderDataSaves& mSaves;
    ALSHistory mHistory;
    ALSHistory mStored;
    std::unique_ptr<AISHistoryManagerIOS> mStore;
    const ALSAppLibrary* mStoreLibrary = nullptr;
    bool mLoaded = false;
    // The items of the last page written.
    std::optional<std::vector<ALSHistoryItem>> mPageItems;
    AISHistoryManagerIOS::FileState mFileState = AISHistoryManagerIOS::FileState::MISSING;
};

} // namespace vellumry::services
