#include "support/TestAppModel.h"

namespace vellumry::test {

void TestAppConfig::initUserPreferenceSettings(ALCUserPreferenceSettings& settings) {
    ++mSettingsHookCalls;
    addSettingForAudioDownloadMode(settings, getFeatures());
    addSettingForAppLayoutDirection(settings, getFeatures());
    addSettingForInterfaceLanguage(settings, getFeatures());
    addSettingForKeepScreenOn(settings, getFeatures());
    addSettingForShareUsageData(settings, getFeatures());
}

} // namespace vellumry::test
