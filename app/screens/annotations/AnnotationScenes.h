#pragma once

namespace vellumry::screens {
class SceneRegistry;
}

namespace vellumry::services {
class AppContext;
}

namespace vellumry::platform {
class UrlOpener;
class WebViewFactory;
} // namespace vellumry::platform

namespace vellumry::annotations {

// The history screen, the annotation list screens, their sort order
// screen and the note editor. The context, the factory and the opener (which mails a list and
// opens its web links) outlive the registry's screens.
void registerAnnotationScenes(screens::SceneRegistry& registry, services::AppContext& context,
                              platform::WebViewFactory& webViews, platform::UrlOpener& urlOpener);

} // namespace vellumry::annotations
