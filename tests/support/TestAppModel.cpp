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

namespace vellumry::test {

std::optional<std::string> TestAppDefinition::getVariableValue(std::string_view name) const {
    const auto found = extraVariables.find(name);
    return found != extraVariables.end() ? std::optional<std::string>(found->second)
                                         : ALCAppDefinition::getVariableValue(name);
}

} // namespace vellumry::test
