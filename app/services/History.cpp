/*
 * Keeps two lists in step: mHistory, what this run holds, and mStored, what the file is taken to
 * hold. A change loads the file if needed, alters mHistory and goes through saveHistory, which
 * brings mStored level when the save succeeds. The difference between the two is therefore what
 * still waits to be saved, and listed works it out for the page. mFileState carries a damaged read
 * forward to the next write, which must first move that file aside.
 */
#include "app/services/History.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/services/ReaderDataSaves.h"
#include "app/services/Scripture.h"
#include "common/utils/AtomicFile.h"
#include "platform/scripture/ReaderDataFile.h"
#include "scripture/history/ALSHistoryDisplayWriter.h"
#include "scripture/library/ALSReference.h"

#include <algorithm>
#include <utility>

namespace vellumry::services {

namespace {
using FileState = AISHistoryManagerIOS::FileState;
constexpr std::string_view kFileName = model::Constants::historyFileName;
} // namespace

History::History(Scripture& scripture, std::optional<std::filesystem::path> folder, ReaderDataSaves& saves)
    : mScripture(scripture), mFolder(std::move(folder)), mSaves(saves) {
    if (mFolder && !mSaves.readOnly()) {
        removeStrayTemporaryFiles(*mFolder);
    }
    mSaves.setSaveAgain(ReaderDataSaves::Data::History, [this] { saveHistory(); });
}

// The callback set in the constructor captures this object, so it must be withdrawn before the
// object goes.
History::~History() {
    mSaves.setSaveAgain(ReaderDataSaves::Data::History, {});
}

AISHistoryManagerIOS* History::store() {
    ALSAppLibrary* library = mScripture.loadedLibrary();
    if (!mFolder || library == nullptr) {
        return nullptr;
    }
    // The store is built on one particular library, so a different library address calls for a new
    // store.
    if (!mStore || mStoreLibrary != library) {
        mStore = std::make_unique<AISHistoryManagerIOS>(*library, mScripture.fileManager(),
                                                        mScripture.assetsFolder(), mFolder->string());
        mStoreLibrary = library;
    }
    return mStore.get();
}

void History::loadHistory() {
    mHistory = ALSHistory();
    mFileState = FileState::MISSING;
    if (AISHistoryManagerIOS* historyStore = store()) {
        mFileState = historyStore->readHistoryFromFile(kFileName, mHistory);
        mLoaded = true;
    }
    // Right after a read both lists are equal, so nothing is marked as waiting.
    mStored = mHistory;
}

void History::loadBeforeFirstChange() {
    if (!mLoaded) {
        loadHistory();
    }
}

void History::addItem(const model::Book& book, int chapter, const std::string& verse) {
    const model::BookCollection* collection = book.bookCollection();
    if (collection == nullptr) {
        return;
    }
    // Loading has to come before the item is added, because it replaces mHistory and would drop
    // the new item.
    loadBeforeFirstChange();
    const int32_t chapterNumber = static_cast<int32_t>(chapter);
    const ALSReference reference = verse.empty()
                                       ? ALSReference(collection->id(), book.bookId(), chapterNumber)
                                       : ALSReference(collection->id(), book.bookId(), chapterNumber, verse);
    addItem(reference);
    saveHistory();
}

void History::addItem(const ALSReference& reference) {
    mHistory.addItem(reference);
}

// Relies on mFolder being set, which holds because saveHistory reaches the write only when store()
// gave a store. The state changes to READ after a successful move, so a failed move is tried again
// at the next save and a finished one is not repeated.
Result History::keepUnreadFileAside() {
    if (mFileState != FileState::DAMAGED) {
        return {};
    }
    Result kept = readerdata::keepAside(*mFolder / kFileName);
    if (kept) {
        mFileState = FileState::READ;
    }
    return kept;
}

Result History::saveHistory() {
    return saveHistory({});
}

Result History::saveHistory(std::string_view what) {
    if (store() == nullptr) {
        // Kept in memory only: this run's history is all there is.
        mStored = mHistory;
        return {};
    }
    // A read-only state becomes a failure without touching the file; mStored then stays behind,
    // and the changes go on showing as waiting.
    Result saved = mSaves.readOnly() ? mSaves.readOnlyFailure() : writeHistory();
    if (saved) {
        mStored = mHistory;
    }
    mSaves.record(ReaderDataSaves::Data::History, saved, what);
    return saved;
}

Result History::writeHistory() {
    // If the damaged file cannot be moved aside, the write is given up, since it would replace the
    // only copy.
    if (Result kept = keepUnreadFileAside(); !kept) {
        return kept;
    }
    return store()->saveHistory(mHistory, kFileName);
}

Result History::clearHistory() {
    // Reading first matters even though the list is about to be emptied: it reveals a damaged file
    // that must be kept, and it fills mStored, so that a clearing that fails can still show the
    // items left in the file.
    loadBeforeFirstChange();
    mHistory = ALSHistory();
    return saveHistory("clearing your reading history");
}

// With A and B stored and B and C in this run, the list is A, B, C: position 0 waits for deletion
// and position 2 for addition. The pointers lead into mStored and mHistory and hold until either
// list changes.
History::Listed History::listed() const {
    const auto same = [](const ALSHistoryItem& one, const ALSHistoryItem& other) {
        // The date counts too, so a chapter read again later is an item of its own.
        return one.getDate() == other.getDate() && one.getReference() == other.getReference();
    };
    const auto holds = [&same](const ALSHistory& history, const ALSHistoryItem& item) {
        return std::ranges::any_of(history, [&](const ALSHistoryItem& held) { return same(held, item); });
    };
    Listed listed;
    for (const ALSHistoryItem& stored : mStored) {
        if (!holds(mHistory, stored)) {
            listed.deletionsWaiting.insert(listed.items.size());
            listed.items.push_back(&stored);
        }
    }
    for (const ALSHistoryItem& item : mHistory) {
        if (!holds(mStored, item)) {
            listed.additionsWaiting.insert(listed.items.size());
        }
        listed.items.push_back(&item);
    }
    return listed;
}

std::string History::historyHtml(std::string_view emptyText) {
    ALSAppLibrary* library = mScripture.loadedLibrary();
    if (library == nullptr) {
        return {};
    }
    const Listed shown = listed();
    // Copied: the items a tap names are those the page shows, also once
    // the history has changed.
    mPageItems.emplace();
    for (const ALSHistoryItem* item : shown.items) {
        mPageItems->push_back(*item);
    }
    ALSHistoryDisplayWriter writer(*library);
    return writer.getHtmlForHistory(
        shown.items,
        {.changed = shown.deletionsWaiting, .added = shown.additionsWaiting, .emptyText = std::string(emptyText)});
}

// The pointer leads into the page's copy once a page has been written, and the next historyHtml
// replaces that copy; before that it leads into the live lists. Use it at once rather than keeping
// it.
const ALSHistoryItem* History::item(std::size_t position) const {
    if (mPageItems) {
        return position < mPageItems->size() ? &(*mPageItems)[position] : nullptr;
    }
    const Listed shown = listed();
    return position < shown.items.size() ? shown.items[position] : nullptr;
}

} // namespace vellumry::services
