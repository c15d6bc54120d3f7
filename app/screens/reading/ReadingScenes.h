#pragma once

namespace vellumry::services {
class AppContext;
}
namespace vellumry::screens {
class SceneRegistry;
}

namespace vellumry::reading {

class PageWebViewFactory;

// The popups the chapter page opens. The factory outlives the registry.
void registerReadingScenes(screens::SceneRegistry& registry, services::AppContext& context,
                           PageWebViewFactory& webViews);

} // namespace vellumry::reading
