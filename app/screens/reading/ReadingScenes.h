#pragma once

namespace vellumry::services {
class AppContext;
}
namespace vellumry::screens {
class SceneRegistry;
}

namespace vellumry::platform {
class WebViewFactory;
}

namespace vellumry::reading {

// The popups the chapter page opens. The factory outlives the registry.
void registerReadingScenes(screens::SceneRegistry& registry, services::AppContext& context,
                           platform::WebViewFactory& webViews);

} // namespace vellumry::reading
