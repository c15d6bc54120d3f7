#pragma once

#include <string>

namespace vellumry {

// Values that belong to a deployment of the outside audio-Scripture service,
// not to the code: where that service's digest analytics go. They are the
// defaults an app definition's digest provider gets when it gives none of
// its own. A deployment sets them once at start-up, before any app definition
// is read; until then they are empty, and an empty one is not put into a
// provider's parameters.
struct AnalyticsServiceDefaults {
    // An AWS region code, a colon and a UUID ("<region>:<uuid>").
    std::string fcbhIdentityPoolId;
    // The storage bucket that receives the digests.
    std::string fcbhBucketId;
};

const AnalyticsServiceDefaults& analyticsServiceDefaults();
void setAnalyticsServiceDefaults(AnalyticsServiceDefaults defaults);

// Puts other defaults in place while it lives (for tests); the ones before
// come back when it goes.
class AnalyticsServiceDefaultsOverride {
public:
    explicit AnalyticsServiceDefaultsOverride(AnalyticsServiceDefaults defaults);
    ~AnalyticsServiceDefaultsOverride();
    AnalyticsServiceDefaultsOverride(const AnalyticsServiceDefaultsOverride&) = delete;
    AnalyticsServiceDefaultsOverride& operator=(const AnalyticsServiceDefaultsOverride&) = delete;

private:
    AnalyticsServiceDefaults mPrevious;
};

} // namespace vellumry
