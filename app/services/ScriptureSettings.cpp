// The reader's settings of the model object: the settings model built from
// the edition's settings, and the keep-screen-on setting applied.

#include "app/platform/IdleInhibitor.h"
#include "app/services/Scripture.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"
#include "platform/scripture/Edition.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

namespace vellumry::services {

void Scripture::loadSettings(std::vector<std::string> preferredLanguages) {
    if (!mServices) {
        return;
    }
    ALSConfig& config = mEdition->getLibrary().getConfig();
    // The old settings point at the old targets, so both go together.
    mSettings = std::make_unique<Settings>();
    mSettingTargets = std::make_unique<SettingTargets>(
        SettingTargets{mPrefs, config, [this](std::string_view id) { return mServices->texts().localizedString(id); },
                       std::move(preferredLanguages)});
    for (const ALCUserPreferenceSetting& preference : config.getUserPreferenceSettings()) {
        if (std::unique_ptr<Setting> setting = Setting::fromPreference(preference, *mSettingTargets)) {
            mSettings->addSetting(std::move(setting));
        }
    }
}

void Scripture::applyKeepScreenOn(platform::IdleInhibitor& idleInhibitor) const {
    if (const Setting* keepScreenOn = mSettings->setting(Setting::kKeepScreenOnKey)) {
        idleInhibitor.setIdleInhibited(keepScreenOn->boolValue());
    }
}

} // namespace vellumry::services
