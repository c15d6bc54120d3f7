/*
 * Keeps the settings in a list that owns them and finds or removes them by key with a linear
 * search.
 */
#include "common/config/settings/ALCUserPreferenceSettings.h"

#include "common/utils/ALCStringUtils.h"

ALCUserPreferenceSetting& ALCUserPreferenceSettings::add(ALCUserPreferenceSettingType type) {
    ALCUserPreferenceSetting& setting = mSettings.emplace();
    setting.setType(type);
    return setting;
}

ALCUserPreferenceSetting* ALCUserPreferenceSettings::getFromKey(std::string_view key) {
    ALCUserPreferenceSetting* found = nullptr;
    // The loop runs on after a match so that a later one replaces it: for keys "a", "b", "a" the
    // third entry is returned.
    for (ALCUserPreferenceSetting& setting : mSettings) {
        const std::string_view settingKey = setting.hasKey() ? std::string_view(setting.getKey()) : std::string_view();
        if (settingKey == key) {
            found = &setting;
        }
    }
    return found;
}

const ALCUserPreferenceSetting* ALCUserPreferenceSettings::getFromKey(std::string_view key) const {
    return const_cast<ALCUserPreferenceSettings*>(this)->getFromKey(key);
}

void ALCUserPreferenceSettings::removeByKey(std::string_view key) {
    // Where a key repeats, the earlier entries stay.
    mSettings.remove(getFromKey(key));
}
