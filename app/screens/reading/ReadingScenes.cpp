#include "app/screens/reading/ReadingScenes.h"

#include "app/screens/framework/SceneIds.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/reading/AnnotationViewController2.h"

namespace vellumry::reading {

void registerReadingScenes(screens::SceneRegistry& registry, services::AppContext& context,
                           PageWebViewFactory& webViews) {
    using screens::SceneIds;
    // A link's popup shows its content in the popup screen, whose links open
    // further popups of its kind.
    registry.registerScene(SceneIds::annotationViewController, [&context, &webViews] {
        return std::make_unique<AnnotationViewController2>(context, webViews);
    });
    registry.registerScene(SceneIds::annotationViewController2, [&context, &webViews] {
        return std::make_unique<AnnotationViewController2>(context, webViews);
    });
}

} // namespace vellumry::reading
