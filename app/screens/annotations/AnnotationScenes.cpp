#include "app/screens/annotations/AnnotationScenes.h"

#include "app/model/Constants.h"
#include "app/screens/annotations/HistoryViewController.h"
#include "app/screens/framework/SceneRegistry.h"

namespace vellumry::annotations {

void registerAnnotationScenes(screens::SceneRegistry& registry, services::AppContext& context,
                              reading::PageWebViewFactory& webViews) {
    registry.registerScene(model::Constants::historyViewControllerId, [&context, &webViews] {
        return std::make_unique<HistoryViewController>(context, webViews);
    });
}

} // namespace vellumry::annotations
