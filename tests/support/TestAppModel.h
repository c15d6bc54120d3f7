#pragma once

#include "common/ALCAppConfig.h"

#include <cstdint>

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

} // namespace vellumry::test
