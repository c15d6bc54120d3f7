#include "app/screens/navigation/NavigationScenes.h"

#include "app/screens/framework/SceneIds.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/navigation/BookCollectionViewController.h"
#include "app/screens/navigation/ChapterCollectionViewController.h"
#include "app/screens/navigation/VerseCollectionViewController.h"

namespace vellumry::navigation {

void registerNavigationScenes(screens::SceneRegistry& registry, services::AppContext& context) {
    using screens::SceneIds;
    registry.registerScene(SceneIds::bookCollectionViewController,
                           [&context] { return std::make_unique<BookCollectionViewController>(context); });
    registry.registerScene(SceneIds::chapterCollectionViewController,
                           [&context] { return std::make_unique<ChapterCollectionViewController>(context); });
    registry.registerScene(SceneIds::verseCollectionViewController,
                           [&context] { return std::make_unique<VerseCollectionViewController>(context); });
}

} // namespace vellumry::navigation
