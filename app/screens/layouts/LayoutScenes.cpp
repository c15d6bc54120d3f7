#include "app/screens/layouts/LayoutScenes.h"

#include "app/model/Constants.h"
#include "app/screens/framework/SceneIds.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/layouts/BCListTableViewController.h"
#include "app/screens/layouts/LayoutConfigViewController.h"

namespace vellumry::layouts {

void registerLayoutScenes(screens::SceneRegistry& registry, services::AppContext& context) {
    registry.registerScene(model::Constants::layoutConfigControllerId,
                           [&context] { return std::make_unique<LayoutConfigViewController>(context); });
    registry.registerScene(screens::SceneIds::bcListViewController,
                           [&context] { return std::make_unique<BCListTableViewController>(context); });
}

} // namespace vellumry::layouts
