#pragma once

#include "common/utils/Result.h"
#include "platform/scripture/AISSearchResultIOS.h"

#include <functional>
#include <string>

namespace vellumry::search {

// What the results screen asks of a search: one search at a time over a
// book collection, off the main thread, with every hit and the end handed
// back on the main loop. Main thread only.
class SearchRunner {
public:
    struct Request {
        std::string text;
        bool wholeWords = true;
        bool accents = true;
        std::string bookCollectionId;
    };
    // All called on the main loop: `hit` for every hit in the order found,
    // `notSearched` for every book the search could not read (its id, and
    // the failure of its load or success when its file held no chapter),
    // then `ended` once, when the search has returned.
    struct Handlers {
        std::function<void(const AISSearchResultIOS&)> hit;
        std::function<void()> ended;
        std::function<void(const std::string& bookId, const Result& why)> notSearched;
    };

    virtual ~SearchRunner() = default;

    // Stops any search under way, forgetting its handlers, and starts this one.
    virtual void start(Request request, Handlers handlers) = 0;
    // The search searches no further chapter; hits not yet handed over are
    // dropped. Its `ended` still comes once it has returned.
    virtual void pause() = 0;
    // Pauses the search and forgets its handlers: nothing more reaches them.
    virtual void stop() = 0;
};

} // namespace vellumry::search
