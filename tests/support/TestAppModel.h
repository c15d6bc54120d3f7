#pragma once

#include "common/ALCAppConfig.h"
#include "common/ALCAppDefinition.h"
#include "common/config/ALCMetadata.h"
#include "common/config/color/ALCColorSchemes.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vellumry::test {

// The smallest concrete configuration: fixed text-size limits, and every
// common setting offered when the features ask for it. Counts how often the
// settings hook runs.
class TestAppConfig : public ALCAppConfig {
public:
    TestAppConfig() { initConfig(); }

    int32_t getMinFontSize() const override { return mMinFontSize; }
    int32_t getMaxFontSize() const override { return mMaxFontSize; }
    void setFontSizeLimits(int32_t minimum, int32_t maximum) {
        mMinFontSize = minimum;
        mMaxFontSize = maximum;
    }

    void initUserPreferenceSettings(ALCUserPreferenceSettings& settings) override;
    int settingsHookCalls() const { return mSettingsHookCalls; }

private:
    int32_t mMinFontSize = 10;
    int32_t mMaxFontSize = 60;
    int mSettingsHookCalls = 0;
};

// The smallest concrete app definition, owning a TestAppConfig. About-text
// variables beyond the common ones come from `extraVariables`.
class TestAppDefinition : public ALCAppDefinition {
public:
    std::map<std::string, std::string, std::less<>> extraVariables;

    TestAppConfig& getConfig() { return mConfig; }

    ALCAppConfig& getAppConfig() override { return mConfig; }
    ALCMetadata* getFirstMetadata() override { return &mMetadata; }
    ALCColorSchemes& getColorSchemes() override { return mColorSchemes; }
    void addDefaultColors() override {}
    void buildAboutBox(const ALCStringManager&) override {}
    std::optional<std::string> getVariableValue(std::string_view name) const override;

private:
    TestAppConfig mConfig;
    ALCMetadata mMetadata;
    ALCColorSchemes mColorSchemes;
};

} // namespace vellumry::test
