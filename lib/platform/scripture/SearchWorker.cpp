#include "platform/scripture/SearchWorker.h"

#include "common/utils/Log.h"
#include "platform/scripture/AISOnIOSSearch.h"
#include "platform/scripture/AISSearchTaskIOS.h"
#include "platform/scripture/Edition.h"
#include "platform/scripture/EditionSearchLoader.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/search/SearchPatternCache.h"
#include "scripture/search/SearchableText.h"
#include "scripture/writer/ALSDisplayWriter.h"

#include <algorithm>
#include <iterator>

namespace vellumry {

// The worker's own edition with its writer and loader, the searchable text
// of the chapters searched so far, and the count of the books read into it.
class SearchWorker::Session : public SearchBookLoader {
public:
    Session(std::unique_ptr<Edition> opened, std::function<void()> beforeReading)
        : edition(std::move(opened)), writer(edition->getLibrary(), ALCExportType::APP), loader(*edition),
          mBeforeReading(std::move(beforeReading)) {}

    Result loadBookIfNotAlready(ALSBookCollection& collection, ALSBook& book) override {
        const bool wasLoaded = book.isLoaded();
        if (!wasLoaded) {
            mBeforeReading();
        }
        Result loaded = loader.loadBookIfNotAlready(collection, book);
        booksRead += !wasLoaded && book.isLoaded() ? 1U : 0U;
        return loaded;
    }
    void loadChapterIfNotAlready(ALSBookCollection& collection, ALSBook& book, ALSChapter& chapter,
                                 bool otherCollections) override {
        loader.loadChapterIfNotAlready(collection, book, chapter, otherCollections);
    }
    bool readSearchableText(ALSBookCollection& collection, ALSBook& book,
                            std::vector<search::SearchableChapter>& chapters) override {
        mBeforeReading();
        const bool read = loader.readSearchableText(collection, book, chapters);
        booksRead += read ? 1U : 0U;
        return read;
    }

    std::unique_ptr<Edition> edition;
    ALSDisplayWriter writer;
    EditionSearchLoader loader;
    search::SearchTextCache texts;
    search::SearchPatternCache patterns;
    std::size_t booksRead = 0;

private:
    // Hands over the hits found so far: reading a book takes a while.
    std::function<void()> mBeforeReading;
};

namespace {

// The largest batch of hits handed over at once.
constexpr std::size_t kLargestBatch = 4096;

// Hands each hit of a task, and each book it could not read, to the worker.
class HitForwarder : public AISOnIOSSearch {
public:
    HitForwarder(std::function<void(AISSearchResultIOS&&)> deliver,
                 std::function<void(const std::string&, const Result&)> notSearched)
        : mDeliver(std::move(deliver)), mNotSearched(std::move(notSearched)) {}
    void onSearchResult(AISSearchResultIOS&& result) override { mDeliver(std::move(result)); }
    void onBookNotSearched(const std::string& bookId, const Result& why) override { mNotSearched(bookId, why); }

private:
    std::function<void(AISSearchResultIOS&&)> mDeliver;
    std::function<void(const std::string&, const Result&)> mNotSearched;
};

} // namespace

SearchWorker::SearchWorker(std::filesystem::path assetsFolder, std::string bookCollectionId, Notify notify)
    : mAssetsFolder(std::move(assetsFolder)),
      mBookCollectionId(std::move(bookCollectionId)),
      mNotify(std::move(notify)),
      mThread([this] { run(); }) {}

SearchWorker::~SearchWorker() {
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
        mRequest.reset();
        if (mTask != nullptr) {
            mTask->setPaused(true);
        }
    }
    mChanged.notify_all();
    mThread.join();
}

void SearchWorker::startSearch(std::string text, bool wholeWords, bool accents) {
    {
        std::lock_guard lock(mMutex);
        ++mGeneration;
        // Freed by the worker, like the hits released.
        if (!mResults.empty()) {
            mReleased.push_back(std::exchange(mResults, {}));
        }
        mNotSearched.clear();
        if (mTask != nullptr) {
            mTask->setPaused(true);
        }
        mRequest = Request{std::move(text), wholeWords, accents};
        mSearching = true;
    }
    mChanged.notify_all();
}

void SearchWorker::pause() {
    {
        std::lock_guard lock(mMutex);
        // A search not begun never will, and one about to begin stops at once.
        mRequest.reset();
        ++mGeneration;
        if (mTask != nullptr) {
            mTask->setPaused(true);
        }
        mSearching = mBusy;
    }
    mChanged.notify_all();
}

std::vector<AISSearchResultIOS> SearchWorker::takeResults() {
    std::lock_guard lock(mMutex);
    return std::exchange(mResults, {});
}

std::vector<SearchWorker::BookNotSearched> SearchWorker::takeBooksNotSearched() {
    std::lock_guard lock(mMutex);
    return std::exchange(mNotSearched, {});
}

void SearchWorker::release(std::vector<AISSearchResultIOS> taken) {
    if (taken.capacity() == 0) {
        return;
    }
    std::lock_guard lock(mMutex);
    mReleased.push_back(std::move(taken));
}

bool SearchWorker::isSearching() const {
    std::lock_guard lock(mMutex);
    return mSearching;
}

void SearchWorker::waitUntilIdle() const {
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [this] { return !mSearching; });
}

std::size_t SearchWorker::getBooksRead() const {
    std::lock_guard lock(mMutex);
    return mBooksRead;
}

void SearchWorker::run() {
    std::unique_lock lock(mMutex);
    while (true) {
        mChanged.wait(lock, [this] { return mStopping || mRequest.has_value(); });
        if (mStopping) {
            return;
        }
        const Request request = std::move(*mRequest);
        mRequest.reset();
        const uint64_t generation = mGeneration;
        mBusy = true;
        lock.unlock();
        runSearch(request, generation);
        lock.lock();
        mTask = nullptr;
        mBusy = false;
        mSearching = mRequest.has_value();
        lock.unlock();
        mChanged.notify_all();
        if (mNotify) {
            mNotify();
        }
        // Once the end is known: what waits to be freed need not wait for the next search.
        freeReleased();
        lock.lock();
    }
}

void SearchWorker::runSearch(const Request& request, uint64_t generation) {
    if (!mSession) {
        Expected<std::unique_ptr<Edition>> opened = Edition::open(mAssetsFolder);
        if (!opened) {
            log::write("Search: " + opened.error().describe());
            return;
        }
        mSession = std::make_unique<Session>(std::move(opened).value(), [this] { handOver(); });
    }
    ALSAppLibrary& library = mSession->edition->getLibrary();
    ALSBookCollection* collection = library.getBookCollectionFromId(mBookCollectionId);
    if (collection == nullptr) {
        collection = library.getFirstBookCollection();
    }
    library.getCurrentBookCollections().assign(1, collection);
    mBatchGeneration = generation;
    mBatchLimit = 1;

    HitForwarder forwarder([this](AISSearchResultIOS&& hit) { deliver(std::move(hit)); },
                           [this](const std::string& bookId, const Result& why) {
                               tellNotSearched({bookId, why});
                           });
    AISSearchTaskIOS task(library, mSession->writer, *mSession, forwarder);
    // No one else reads this copy of the library: a second copy of every hit
    // in its result list would only be made and freed again.
    task.setKeepsResultsInLibrary(false);
    // The copy is the worker's own: the text of what it read is kept for the
    // next search, and the books themselves released, so that memory holds
    // the words alone.
    task.getSearcher().setSearchTextCache(&mSession->texts);
    task.getSearcher().setPatternCache(&mSession->patterns);
    {
        std::lock_guard lock(mMutex);
        if (generation != mGeneration || mStopping) {
            return;
        }
        mTask = &task;
    }
    task.startSearch(request.text, request.wholeWords, request.accents);
    handOver();
    std::lock_guard lock(mMutex);
    mTask = nullptr;
    mBooksRead = mSession->booksRead;
}

void SearchWorker::deliver(AISSearchResultIOS&& hit) {
    mBatch.push_back(std::move(hit));
    if (mBatch.size() >= mBatchLimit) {
        handOver();
        mBatchLimit = std::min(mBatchLimit * 2, kLargestBatch);
        // Made once for the whole batch rather than grown hit by hit.
        mBatch.reserve(mBatchLimit);
    }
}

void SearchWorker::tellNotSearched(BookNotSearched book) {
    handOver();
    {
        std::lock_guard lock(mMutex);
        // A search no longer wanted tells nothing.
        if (mBatchGeneration != mGeneration) {
            return;
        }
        mNotSearched.push_back(std::move(book));
    }
    if (mNotify) {
        mNotify();
    }
}

void SearchWorker::handOver() {
    if (mBatch.empty()) {
        return;
    }
    bool first = false;
    {
        std::lock_guard lock(mMutex);
        if (mBatchGeneration == mGeneration) {
            first = mResults.empty();
            if (first) {
                mResults.swap(mBatch);
            } else {
                mResults.insert(mResults.end(), std::make_move_iterator(mBatch.begin()),
                                std::make_move_iterator(mBatch.end()));
            }
        }
    }
    // A batch of a search no longer wanted is dropped here.
    mBatch.clear();
    // One call per batch taken: the main loop takes every hit waiting by then.
    if (first && mNotify) {
        mNotify();
    }
    freeReleased();
}

void SearchWorker::freeReleased() {
    std::vector<std::vector<AISSearchResultIOS>> released;
    std::lock_guard lock(mMutex);
    released.swap(mReleased);
}

} // namespace vellumry
