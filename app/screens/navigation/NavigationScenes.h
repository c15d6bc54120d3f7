#pragma once

namespace vellumry::screens {
class SceneRegistry;
}

namespace vellumry::services {
class AppContext;
}

namespace vellumry::navigation {

// Registers the pickers' scenes: the book picker (the segue "selectBook"),
// the chapter picker (the segue "selectChapter", and pushed by the book
// picker) and the verse picker that the chapter picker pushes. The context
// outlives the registry's screens.
void registerNavigationScenes(screens::SceneRegistry& registry, services::AppContext& context);

} // namespace vellumry::navigation
