/*
 * Registers a builder for each of three popups under its scene id. Registration creates no popup:
 * a builder makes a new controller each time it is called, so context and webViews, captured by
 * reference, must still exist then.
 */
#include "app/screens/reading/ReadingScenes.h"

#include "app/screens/framework/SceneIds.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/reading/AnnotationViewController.h"
#include "app/screens/reading/AnnotationViewController2.h"
#include "app/screens/reading/ImageAnnotationViewController.h"

namespace vellumry::reading {

void registerReadingScenes(screens::SceneRegistry& registry, services::AppContext& context,
                           platform::WebViewFactory& webViews) {
    using screens::SceneIds;
    // A link's popup, whose links open further popups of the second kind,
    // and an illustration's.
    registry.registerScene(SceneIds::annotationViewController, [&context, &webViews] {
        return std::make_unique<AnnotationViewController>(context, webViews);
    });
    registry.registerScene(SceneIds::imageAnnotationViewController, [&context, &webViews] {
        return std::make_unique<ImageAnnotationViewController>(context, webViews);
    });
    // Exchanging this id with the first popup's would still compile; the pairing of id and class
    // here is what tells them apart.
    registry.registerScene(SceneIds::annotationViewController2, [&context, &webViews] {
        return std::make_unique<AnnotationViewController2>(context, webViews);
    });
}

} // namespace vellumry::reading
