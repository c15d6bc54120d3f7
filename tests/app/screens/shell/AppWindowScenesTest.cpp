// The program's scene registry, as the window builds it: every scene a
// segue or a screen asks for is there, so none shows nothing, or a
// placeholder, in the running program.
#include "app/screens/shell/AppWindow.h"

#include "FakePlatform.h"
#include "app/model/Constants.h"
#include "app/screens/framework/SceneIds.h"
#include "app/screens/framework/SegueTable.h"
#include "app/services/AppContext.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using vellumry::model::Constants;
using vellumry::screens::SceneIds;
using vellumry::screens::SegueEntry;
using vellumry::screens::SegueKind;

TEST(AppWindowScenesTest, everySegueDestinationAndSceneMadeByNameIsRegistered) {
    vellumry::services::testing::FakePlatform fakes(VELLUMRY_SAMPLE_ASSETS);
    vellumry::services::AppContext context(fakes.platform());
    // Not shown: nothing starts, the registry is all that is asked.
    vellumry::shell::AppWindow window(context);
    const vellumry::screens::SceneRegistry& registry = window.navigator().registry();

    for (const SegueEntry& segue : vellumry::screens::segueEntries()) {
        // An unwind leads back to a screen already shown.
        if (segue.kind != SegueKind::Unwind) {
            EXPECT_TRUE(registry.hasScene(segue.destination)) << segue.identifier << " leads to " << segue.destination;
        }
    }
    // The scenes the screens make by name rather than through a segue.
    for (const std::string_view scene :
         {SceneIds::vellumryNavController, Constants::searchSelectViewControllerId, Constants::historyViewControllerId,
          Constants::annotationListViewId, Constants::editNoteControllerId, Constants::layoutConfigControllerId,
          Constants::settingDetailViewControllerId, SceneIds::bcListViewController,
          SceneIds::chapterCollectionViewController, SceneIds::verseCollectionViewController}) {
        EXPECT_TRUE(registry.hasScene(scene)) << scene;
    }
}

} // namespace
