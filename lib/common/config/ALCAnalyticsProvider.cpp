#include "common/config/ALCAnalyticsProvider.h"

#include "common/config/AnalyticsServiceDefaults.h"

#include <string>

bool ALCAnalyticsProvider::hasParameter(std::string_view name) const {
    return mParameters.find(name) != mParameters.end();
}

void ALCAnalyticsProvider::setParameterIfNotAlready(std::string_view name, std::string_view value) {
    if (!hasParameter(name)) {
        mParameters.emplace(name, value);
    }
}

void ALCAnalyticsProvider::initParametersForFcbhIfNotAlready() {
    const vellumry::AnalyticsServiceDefaults& defaults = vellumry::analyticsServiceDefaults();
    if (!defaults.fcbhIdentityPoolId.empty()) {
        setParameterIfNotAlready(ANALYTICS_IDENTITY_POOL_ID, defaults.fcbhIdentityPoolId);
    }
    if (!defaults.fcbhBucketId.empty()) {
        setParameterIfNotAlready(ANALYTICS_BUCKET_ID, defaults.fcbhBucketId);
    }
    setParameterIfNotAlready(ANALYTICS_DIGEST_PERIOD_MINUTES, std::to_string(FCBH_DIGEST_PERIOD_MINUTES));
}
