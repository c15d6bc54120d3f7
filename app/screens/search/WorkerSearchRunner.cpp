#include "app/screens/search/WorkerSearchRunner.h"

#include "app/platform/MainLoop.h"
#include "platform/scripture/SearchWorker.h"

namespace vellumry::search {

struct WorkerSearchRunner::Delivery {
    WorkerSearchRunner* runner = nullptr;
    Handlers handlers;
    bool ended = true;
};

WorkerSearchRunner::WorkerSearchRunner(platform::MainLoop& mainLoop, std::filesystem::path assetsFolder)
    : mMainLoop(mainLoop), mAssetsFolder(std::move(assetsFolder)), mDelivery(std::make_shared<Delivery>()) {
    mDelivery->runner = this;
}

WorkerSearchRunner::~WorkerSearchRunner() {
    mDelivery->runner = nullptr;
    // Stops the search and joins the thread: no notice comes after this.
    mWorker.reset();
}

void WorkerSearchRunner::start(Request request, Handlers handlers) {
    if (!mWorker || request.bookCollectionId != mBookCollectionId) {
        mWorker.reset();
        mBookCollectionId = request.bookCollectionId;
        // The notice comes on the worker's thread; only posting is safe there.
        mWorker = std::make_unique<SearchWorker>(mAssetsFolder, mBookCollectionId, [this] { postDelivery(); });
    }
    mDelivery->handlers = std::move(handlers);
    mDelivery->ended = false;
    mWorker->startSearch(std::move(request.text), request.wholeWords, request.accents);
}

void WorkerSearchRunner::pause() {
    if (!mWorker) {
        return;
    }
    mWorker->pause();
    // A search that had not begun ends now, without a notice of its own.
    postDelivery();
}

void WorkerSearchRunner::stop() {
    mDelivery->handlers = {};
    mDelivery->ended = true;
    if (mWorker) {
        mWorker->pause();
    }
}

void WorkerSearchRunner::postDelivery() {
    std::weak_ptr<Delivery> weak = mDelivery;
    mMainLoop.post([weak] {
        if (std::shared_ptr<Delivery> delivery = weak.lock(); delivery && delivery->runner != nullptr) {
            delivery->runner->deliver();
        }
    });
}

void WorkerSearchRunner::deliver() {
    if (!mWorker || mDelivery->ended) {
        return;
    }
    // Asked first: once the worker is idle, every hit of its search is waiting.
    const bool searching = mWorker->isSearching();
    std::vector<AISSearchResultIOS> hits = mWorker->takeResults();
    bool handedOver = true;
    for (const AISSearchResultIOS& hit : hits) {
        // A handler may stop the search: the rest of the batch goes with it.
        if (mDelivery->ended || !mDelivery->handlers.hit) {
            handedOver = false;
            break;
        }
        mDelivery->handlers.hit(hit);
    }
    // Freed by the worker, where they were made.
    mWorker->release(std::move(hits));
    // Told after the hits of the books before them.
    for (const SearchWorker::BookNotSearched& book : mWorker->takeBooksNotSearched()) {
        if (mDelivery->ended || !handedOver) {
            break;
        }
        if (Handlers handlers = mDelivery->handlers; handlers.notSearched) {
            handlers.notSearched(book.bookId, book.why);
        }
    }
    if (handedOver && !searching && !mDelivery->ended) {
        mDelivery->ended = true;
        if (Handlers handlers = mDelivery->handlers; handlers.ended) {
            handlers.ended();
        }
    }
}

} // namespace vellumry::search
