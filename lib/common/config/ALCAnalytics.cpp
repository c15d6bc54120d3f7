#include "common/config/ALCAnalytics.h"

namespace {

constexpr int kMinSdkOfNewerLibraries = 10;

bool needsNewerPlatform(ALCAnalyticsProviderType type) {
    switch (type) {
    case ALCAnalyticsProviderType::AMAZON:
    case ALCAnalyticsProviderType::S3_DIGEST:
    case ALCAnalyticsProviderType::FCBH_DIGEST:
    case ALCAnalyticsProviderType::AMPLITUDE:
        return true;
    case ALCAnalyticsProviderType::GOOGLE:
    case ALCAnalyticsProviderType::FIREBASE:
        return false;
    }
    return false;
}

} // namespace

int ALCAnalytics::getMinSdkVersion() const {
    for (const ALCAnalyticsProvider& provider : mProviders) {
        if (provider.getType() && needsNewerPlatform(*provider.getType())) {
            return kMinSdkOfNewerLibraries;
        }
    }
    return 0;
}
