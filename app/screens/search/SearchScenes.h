#pragma once

#include <functional>
#include <memory>

namespace vellumry::screens {
class SceneRegistry;
}

namespace vellumry::services {
class AppContext;
}

namespace vellumry::search {

class SearchRunner;

// Makes the runner the search screens share; by default the search worker
// over the context's assets folder.
using SearchRunnerFactory = std::function<std::unique_ptr<SearchRunner>()>;

// The search entry screen, the results screen and the range chooser. They
// share one search record and one runner, made with the first search and
// kept, like the record, for as long as the registry or one of the screens
// holds them. The context outlives the registry's screens.
void registerSearchScenes(screens::SceneRegistry& registry, services::AppContext& context,
                          SearchRunnerFactory makeRunner = {});

} // namespace vellumry::search
