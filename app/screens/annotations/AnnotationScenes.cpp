/*
 * Ties four scene ids to functions that build their screens. Registering builds nothing: a screen
 * is made when its function runs, and each run makes a new one, whose ownership goes to the caller
 * through the returned pointer.
 */
#include "app/screens/annotations/AnnotationScenes.h"

#include "app/model/Constants.h"
#include "app/screens/annotations/AnnotationListViewController.h"
#include "app/screens/annotations/AnnotationSortOrderViewController.h"
#include "app/screens/annotations/EditNoteViewController.h"
#include "app/screens/annotations/HistoryViewController.h"
#include "app/screens/framework/SceneIds.h"
#include "app/screens/framework/SceneRegistry.h"

namespace vellumry::annotations {

void registerAnnotationScenes(screens::SceneRegistry& registry, services::AppContext& context,
                              platform::WebViewFactory& webViews, platform::UrlOpener& urlOpener) {
    // The captures refer to the objects passed in, not to this function's parameters, so the
    // functions stay usable after the registration has returned, for as long as those objects
    // exist.
    registry.registerScene(model::Constants::historyViewControllerId, [&context, &webViews] {
        return std::make_unique<HistoryViewController>(context, webViews);
    });
    registry.registerScene(model::Constants::annotationListViewId, [&context, &webViews, &urlOpener] {
        return std::make_unique<AnnotationListViewController>(context, webViews, urlOpener);
    });
    registry.registerScene(screens::SceneIds::annotationSortOrderViewController,
                           [&context] { return std::make_unique<AnnotationSortOrderViewController>(context); });
    registry.registerScene(model::Constants::editNoteControllerId,
                           [&context] { return std::make_unique<EditNoteViewController>(context); });
}

} // namespace vellumry::annotations
