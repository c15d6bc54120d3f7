#include "platform/scripture/SearchWorker.h"

#include "common/utils/Log.h"
#include "platform/scripture/AISOnIOSSearch.h"
#include "platform/scripture/AISSearchTaskIOS.h"
#include "platform/scripture/Edition.h"
#include "platform/scripture/EditionSearchLoader.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/search/SearchableText.h"
#include "scripture/writer/ALSDisplayWriter.h"

namespace vellumry {

// The worker's own edition with its writer and loader, the searchable text
// of the chapters searched so far, and the count of the books read into it.
class SearchWorker::Session : public SearchBookLoader {
public:
    explicit Session(std::unique_ptr<Edition> opened)
        : edition(std::move(opened)), writer(edition->getLibrary(), ALCExportType::APP), loader(*edition) {}

    void loadBookIfNotAlready(ALSBookCollection& collection, ALSBook& book) override {
        const bool wasLoaded = book.isLoaded();
        loader.loadBookIfNotAlready(collection, book);
        booksRead += !wasLoaded && book.isLoaded() ? 1U : 0U;
    }
    void loadChapterIfNotAlready(ALSBookCollection& collection, ALSBook& book, ALSChapter& chapter,
                                 bool otherCollections) override {
        loader.loadChapterIfNotAlready(collection, book, chapter, otherCollections);
    }

    std::unique_ptr<Edition> edition;
    ALSDisplayWriter writer;
    EditionSearchLoader loader;
    search::SearchTextCache texts;
    std::size_t booksRead = 0;
};

namespace {

// Hands each hit of a task to the worker, tagged with its search.
class HitForwarder : public AISOnIOSSearch {
public:
    explicit HitForwarder(std::function<void(const AISSearchResultIOS&)> deliver) : mDeliver(std::move(deliver)) {}
    void onSearchResult(const AISSearchResultIOS& result) override { mDeliver(result); }

private:
    std::function<void(const AISSearchResultIOS&)> mDeliver;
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
        mResults.clear();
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
        mSession = std::make_unique<Session>(std::move(opened).value());
    }
    ALSAppLibrary& library = mSession->edition->getLibrary();
    ALSBookCollection* collection = library.getBookCollectionFromId(mBookCollectionId);
    if (collection == nullptr) {
        collection = library.getFirstBookCollection();
    }
    library.getCurrentBookCollections().assign(1, collection);

    HitForwarder forwarder([this, generation](const AISSearchResultIOS& hit) { deliver(hit, generation); });
    AISSearchTaskIOS task(library, mSession->writer, *mSession, forwarder);
    // The copy is the worker's own: the text of what it read is kept for the
    // next search, and the books themselves released, so that memory holds
    // the words alone.
    task.getSearcher().setSearchTextCache(&mSession->texts);
    {
        std::lock_guard lock(mMutex);
        if (generation != mGeneration || mStopping) {
            return;
        }
        mTask = &task;
    }
    task.startSearch(request.text, request.wholeWords, request.accents);
    std::lock_guard lock(mMutex);
    mTask = nullptr;
    mBooksRead = mSession->booksRead;
}

void SearchWorker::deliver(const AISSearchResultIOS& hit, uint64_t generation) {
    bool first = false;
    {
        std::lock_guard lock(mMutex);
        if (generation != mGeneration) {
            return;
        }
        first = mResults.empty();
        mResults.push_back(hit);
    }
    // One call per batch: the main loop takes every hit waiting by then.
    if (first && mNotify) {
        mNotify();
    }
}

} // namespace vellumry
