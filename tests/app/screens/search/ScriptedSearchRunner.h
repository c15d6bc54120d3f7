#pragma once

#include "app/platform/MainLoop.h"
#include "app/screens/search/SearchRunner.h"
#include "scripture/library/ALSReference.h"

#include <string>
#include <vector>

namespace vellumry::search::testing {

// A runner whose searches the test plays: each hit and the end are posted
// to the main loop, as the worker's are, and reach the screen when the loop
// runs. Like the real runner it hands nothing to a search it was told to stop.
class ScriptedSearchRunner final : public SearchRunner {
public:
    explicit ScriptedSearchRunner(platform::MainLoop& loop) : mLoop(loop) {}

    void start(Request request, Handlers handlers) override {
        requests.push_back(std::move(request));
        ++mSearch;
        mHandlers = std::move(handlers);
        running = true;
    }
    void pause() override { ++pauses; }
    void stop() override {
        ++stops;
        ++mSearch;
        mHandlers = {};
        running = false;
    }

    // A hit of the running search: `context` holds its marked matches.
    void hit(const std::string& book, int chapter, int verse, const std::string& context) {
        post([this, result = AISSearchResultIOS(ALSSearchResult(ALSReference(std::string("C01"), book, chapter, std::to_string(verse)), context))] {
            if (mHandlers.hit) {
                mHandlers.hit(result);
            }
        });
    }
    void end() {
        post([this] {
            running = false;
            if (mHandlers.ended) {
                mHandlers.ended();
            }
        });
    }

    std::vector<Request> requests;
    int pauses = 0;
    int stops = 0;
    bool running = false;

private:
    // Work of a search that has been stopped meanwhile is dropped.
    void post(std::function<void()> work) {
        mLoop.post([this, search = mSearch, work = std::move(work)] {
            if (search == mSearch) {
                work();
            }
        });
    }

    platform::MainLoop& mLoop;
    Handlers mHandlers;
    int mSearch = 0;
};

} // namespace vellumry::search::testing
