#pragma once

namespace vellumry::screens {
class SceneRegistry;
}

namespace vellumry::services {
class AppContext;
}

namespace vellumry::reading {
class PageWebViewFactory;
}

namespace vellumry::annotations {

// The history screen and the annotation list screens. The context and the
// factory outlive the registry's screens.
void registerAnnotationScenes(screens::SceneRegistry& registry, services::AppContext& context,
                              reading::PageWebViewFactory& webViews);

} // namespace vellumry::annotations
