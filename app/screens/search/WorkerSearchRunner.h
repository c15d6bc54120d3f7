#pragma once

#include "app/screens/search/SearchRunner.h"

#include <filesystem>
#include <memory>

namespace vellumry {
class SearchWorker;
}

namespace vellumry::platform {
class MainLoop;
}

namespace vellumry::search {

// The searches of the run on the search worker: its thread reads the books
// it searches into a copy of the edition of its own and keeps their text
// for the next search, so a second search reads no book again. A search of
// another book collection gets a fresh worker. Hits cross to the main loop
// as values.
class WorkerSearchRunner final : public SearchRunner {
public:
    // The loop outlives the runner.
    WorkerSearchRunner(platform::MainLoop& mainLoop, std::filesystem::path assetsFolder);
    ~WorkerSearchRunner() override;
    WorkerSearchRunner(const WorkerSearchRunner&) = delete;
    WorkerSearchRunner& operator=(const WorkerSearchRunner&) = delete;

    void start(Request request, Handlers handlers) override;
    void pause() override;
    void stop() override;

private:
    struct Delivery;
    // On the main loop: hands over the hits waiting and, once the worker
    // is idle, the end.
    void deliver();
    void postDelivery();

    platform::MainLoop& mMainLoop;
    const std::filesystem::path mAssetsFolder;
    std::string mBookCollectionId;
    // Alive as long as the runner; tasks posted to the loop hold it weakly.
    std::shared_ptr<Delivery> mDelivery;
    std::unique_ptr<SearchWorker> mWorker;
};

} // namespace vellumry::search
