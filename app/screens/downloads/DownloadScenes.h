#pragma once

namespace vellumry::services {
class AppContext;
}

namespace vellumry::screens {
class SceneRegistry;
}

namespace vellumry::screens::downloads {

// Registers the download progress popover under its scene identifier, the
// destination of the "downloadProgress" segue.
void registerDownloadScenes(SceneRegistry& registry, services::AppContext& context);

} // namespace vellumry::screens::downloads
