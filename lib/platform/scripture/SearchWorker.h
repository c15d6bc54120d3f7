#pragma once

#include "common/utils/Result.h"
#include "platform/scripture/AISSearchResultIOS.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class AISSearchTaskIOS;

namespace vellumry {

class Edition;

// The search screen's worker: one thread that runs the screen's searches
// over a copy of the edition of its own. It opens the edition from the assets
// folder on its first search and reads the books it searches into that copy,
// so it shares no mutable object with the main thread, and it keeps their
// searchable text for the screen's next search. Hits reach the main thread as values
// through takeResults, in batches: the first hit of a search at once, then
// batches twice as large each time, and whatever waits before a book is read
// and when the search ends, so that the main thread wakes a few times per
// search rather than once per hit. The worker ends, after stopping any
// search, when it is destroyed: when the screen is left.
//
// Every operation is for the main thread; `notify` is called on the worker
// whenever hits wait or a search has ended, to have the main loop call
// takeResults.
class SearchWorker {
public:
    using Notify = std::function<void()>;
    // A book of the collection that the search could not read, so did not
    // search, and why: the failure of its load, or success when its file
    // held no chapter. Nothing of it is kept: the next search reads it again.
    struct BookNotSearched {
        std::string bookId;
        Result why;
    };

    SearchWorker(std::filesystem::path assetsFolder, std::string bookCollectionId, Notify notify = {});
    ~SearchWorker();
    SearchWorker(const SearchWorker&) = delete;
    SearchWorker& operator=(const SearchWorker&) = delete;

    // Stops the search under way, forgets its hits and starts this one.
    void startSearch(std::string text, bool wholeWords, bool accents);
    // Stops the search under way (before its next chapter); the hits handed
    // over so far stay.
    void pause();
    // The hits handed over since the last call, in the order found.
    std::vector<AISSearchResultIOS> takeResults();
    // The books of the current search told since the last call, in
    // collection order.
    std::vector<BookNotSearched> takeBooksNotSearched();
    // Hits taken and no longer needed (moved from or not): the worker frees
    // them on its own thread, where they were made, after its next hand-over,
    // so that the main thread neither frees them nor contends with the
    // worker's allocations while it searches.
    void release(std::vector<AISSearchResultIOS> taken);
    // A search was started and has not ended yet.
    bool isSearching() const;
    // Blocks until no search runs.
    void waitUntilIdle() const;
    // The number of books the worker has read into its copy so far.
    std::size_t getBooksRead() const;

private:
    struct Request {
        std::string text;
        bool wholeWords = true;
        bool accents = false;
    };
    class Session;

    void run();
    void runSearch(const Request& request, uint64_t generation);
    // From the worker: adds the hit to the batch, handed over once full.
    void deliver(AISSearchResultIOS&& hit);
    // From the worker: hands the batch over unless a newer search has
    // started since the batch's own, then frees what waits to be freed.
    void handOver();
    // From the worker: tells of a book the search could not read, after the
    // hits found before it.
    void tellNotSearched(BookNotSearched book);
    // From the worker: frees the hits the main thread released.
    void freeReleased();

    const std::filesystem::path mAssetsFolder;
    const std::string mBookCollectionId;
    const Notify mNotify;

    mutable std::mutex mMutex;
    mutable std::condition_variable mChanged;
    std::optional<Request> mRequest;
    uint64_t mGeneration = 0;
    bool mSearching = false;
    bool mBusy = false; // the worker is inside a search
    bool mStopping = false;
    AISSearchTaskIOS* mTask = nullptr; // the task running now, under the lock
    std::vector<AISSearchResultIOS> mResults;
    std::vector<BookNotSearched> mNotSearched;
    // Hits the main thread is done with, for the worker to free.
    std::vector<std::vector<AISSearchResultIOS>> mReleased;
    std::size_t mBooksRead = 0;

    // Touched by the worker thread only.
    std::unique_ptr<Session> mSession;
    std::vector<AISSearchResultIOS> mBatch;
    uint64_t mBatchGeneration = 0; // the search the batch belongs to
    std::size_t mBatchLimit = 1;

    std::thread mThread; // last: starts when everything else is ready
};

} // namespace vellumry
