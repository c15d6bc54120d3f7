#include "app/screens/settings/SettingsScenes.h"

#include "app/model/Constants.h"
#include "app/screens/framework/SceneIds.h"
#include "app/screens/framework/SceneRegistry.h"
#include "app/screens/settings/AudioSpeedViewController.h"
#include "app/screens/settings/SettingDetailViewController.h"
#include "app/screens/settings/SettingsViewController.h"
#include "app/screens/settings/TextSizeViewController.h"

namespace vellumry::settings {

void registerSettingsScenes(screens::SceneRegistry& registry, services::AppContext& context,
                            platform::WebViewFactory& webViews, platform::UrlOpener& urlOpener, AppVersion version) {
    using screens::SceneIds;
    registry.registerScene(SceneIds::settingsViewController,
                           [&context] { return std::make_unique<SettingsViewController>(context); });
    registry.registerScene(model::Constants::settingDetailViewControllerId,
                           [&context] { return std::make_unique<SettingDetailViewController>(context); });
    registry.registerScene(SceneIds::textSizeViewController,
                           [&context] { return std::make_unique<TextSizeViewController>(context); });
    registry.registerScene(SceneIds::audioSpeedViewController,
                           [&context] { return std::make_unique<AudioSpeedViewController>(context); });
    registry.registerScene(SceneIds::aboutViewController, [&context, &webViews, &urlOpener, version] {
        return std::make_unique<AboutViewController>(context, webViews, urlOpener, version);
    });
}

} // namespace vellumry::settings
