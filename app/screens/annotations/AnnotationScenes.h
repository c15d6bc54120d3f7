#pragma once

namespace vellumry::screens {
class SceneRegistry;
}

namespace vellumry::services {
class AppContext;
}

namespace vellumry::platform {
class UrlOpener;
}

namespace vellumry::reading {
class PageWebViewFactory;
}

namespace vellumry::annotations {

// The history screen, the annotation list screens, their sort order
// screen and the note editor. The context, the factory and the opener (which mails a list and
// opens its web links) outlive the registry's screens.
void registerAnnotationScenes(screens::SceneRegistry& registry, services::AppContext& context,
                              reading::PageWebViewFactory& webViews, platform::UrlOpener& urlOpener);

} // namespace vellumry::annotations
