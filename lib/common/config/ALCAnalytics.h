#pragma once

#include "common/config/ALCAnalyticsProviders.h"

// Whether an app sends usage analytics, and to which providers.
class ALCAnalytics {
public:
    ALCAnalytics() = default;

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }
    ALCAnalyticsProviders& getProviders() { return mProviders; }
    const ALCAnalyticsProviders& getProviders() const { return mProviders; }
    bool hasProviders() const { return !mProviders.isEmpty(); }

    // The Android platform level the providers need: 10 when one of them is
    // of a type whose library needs it, otherwise 0.
    int getMinSdkVersion() const;

private:
    bool mEnabled = false;
    ALCAnalyticsProviders mProviders;
};
