#pragma once

namespace vellumry::screens {
class SceneRegistry;
}

namespace vellumry::services {
class AppContext;
}

namespace vellumry::layouts {

// The layout configuration screen ("LayoutConfigController") with its tabs,
// and the list of book collections its rows open ("BCListVC"). The context
// outlives the registry's screens.
void registerLayoutScenes(screens::SceneRegistry& registry, services::AppContext& context);

} // namespace vellumry::layouts
