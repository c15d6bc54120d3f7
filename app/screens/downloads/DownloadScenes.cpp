#include "app/screens/downloads/DownloadScenes.h"

#include "app/screens/downloads/DownloadProgressViewController.h"
#include "app/screens/framework/SceneIds.h"
#include "app/screens/framework/SceneRegistry.h"

namespace vellumry::screens::downloads {

void registerDownloadScenes(SceneRegistry& registry, services::AppContext& context) {
    registry.registerScene(SceneIds::downloadProgressViewController,
                           [&context] { return std::make_unique<DownloadProgressViewController>(context); });
}

} // namespace vellumry::screens::downloads
