#pragma once

#include "common/config/ALCAnalyticsProviderType.h"
#include "common/utils/StringMap.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// One analytics service that receives an app's events: its id, display name,
// type and free parameters (tracking id, keys, bucket, digest period ...).
// Parameters may hold keys: nothing here logs or shows them.
class ALCAnalyticsProvider {
public:
    using Parameters = vellumry::StringMap<std::string>;

    // Names of the parameters the system uses.
    static constexpr std::string_view ANALYTICS_TRACKING_ID = "tracking-id";
    static constexpr std::string_view ANALYTICS_APP_ID = "app-id";
    static constexpr std::string_view ANALYTICS_IDENTITY_POOL_ID = "identity-pool-id";
    static constexpr std::string_view ANALYTICS_SEND_ONLY_ON_WIFI = "send-only-on-wifi";
    static constexpr std::string_view ANALYTICS_BUCKET_ID = "bucket-id";
    static constexpr std::string_view ANALYTICS_DIGEST_PERIOD_MINUTES = "digest-period-minutes";
    static constexpr std::string_view ANALYTICS_CONFIG_FILE = "config-file";
    static constexpr std::string_view ANALYTICS_API_KEY = "api-key";

    // One day. The identity pool and bucket of those digests are settings of
    // the deployment (vellumry::AnalyticsServiceDefaults).
    static constexpr int FCBH_DIGEST_PERIOD_MINUTES = 1440;

    explicit ALCAnalyticsProvider(std::string_view id) : mId(id) {}

    // Drops every parameter.
    void initParameters() { mParameters.clear(); }

    const std::string& getId() const { return mId; }
    void setId(std::string_view id) { mId = id; }
    const std::optional<std::string>& getName() const { return mName; }
    void setName(std::optional<std::string> name) { mName = std::move(name); }
    std::optional<ALCAnalyticsProviderType> getType() const { return mType; }
    void setType(std::optional<ALCAnalyticsProviderType> type) { mType = type; }

    // Callers put into the map directly.
    Parameters& getParameters() { return mParameters; }
    const Parameters& getParameters() const { return mParameters; }
    bool hasParameter(std::string_view name) const;
    // Keeps a value already present, even an empty one, so a default never
    // overwrites what the app definition gave.
    void setParameterIfNotAlready(std::string_view name, std::string_view value);

    // The identity pool, bucket and digest period of the audio-Scripture
    // service's digests, where the provider has none. A deployment default
    // that is not set is left out.
    void initParametersForFcbhIfNotAlready();

private:
    std::string mId;
    std::optional<std::string> mName;
    std::optional<ALCAnalyticsProviderType> mType;
    Parameters mParameters;
};
