/*
 * Enters the three search scenes in the registry as factories that build a fresh controller each
 * time they are called. The entry and results factories capture one session, and through it hand
 * their controllers the same search record; results controllers also get the shared runner. The
 * range chooser needs only the context.
 */
#include "app/screens/search/SearchScenes.h"

#include "app/model/Constants.h"
#include "app/screens/framework/SceneIds.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/search/SearchInfo.h"
#include "app/screens/search/SearchRangeViewController.h"
#include "app/screens/search/SearchResultsViewController.h"
#include "app/screens/search/SearchSelectViewController.h"
#include "app/screens/search/WorkerSearchRunner.h"
#include "app/platform/Folders.h"
#include "app/services/AppContext.h"

namespace vellumry::search {

namespace {

// What the search screens share for the run.
struct SearchSession {
    std::shared_ptr<SearchInfo> searchInfo = std::make_shared<SearchInfo>();
    SearchRunnerFactory makeRunner;
    std::shared_ptr<SearchRunner> runner;

    // Made on the first call, which comes when a results screen is built, so opening the entry
    // screen alone makes no runner. Later calls return the same one.
    std::shared_ptr<SearchRunner> sharedRunner() {
        if (!runner) {
            runner = makeRunner();
        }
        return runner;
    }
};

} // namespace

void registerSearchScenes(screens::SceneRegistry& registry, services::AppContext& context,
                          SearchRunnerFactory makeRunner) {
    auto session = std::make_shared<SearchSession>();
    // An empty factory, the header's default argument, tests false and gives way to the
    // worker-backed one.
    session->makeRunner = makeRunner ? std::move(makeRunner) : SearchRunnerFactory([&context] {
        return std::unique_ptr<SearchRunner>(
            std::make_unique<WorkerSearchRunner>(context.mainLoop(), context.folders().assets()));
    });
    registry.registerScene(model::Constants::searchSelectViewControllerId, [&context, session] {
        return std::make_unique<SearchSelectViewController>(context, session->searchInfo);
    });
    registry.registerScene(screens::SceneIds::searchResultsViewController, [&context, session] {
        return std::make_unique<SearchResultsViewController>(context, session->searchInfo, session->sharedRunner());
    });
    registry.registerScene(screens::SceneIds::searchRangeViewController,
                           [&context] { return std::make_unique<SearchRangeViewController>(context); });
}

} // namespace vellumry::search
