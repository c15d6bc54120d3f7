#pragma once

#include "builder/analytics/ALCAnalyticsEventBase.h"

#include <string_view>

// The reader shared the application.
class ALCAnalyticsEventShareApp : public ALCAnalyticsEventBase {
public:
    static constexpr std::string_view KEY_SHARE_APP_NAME = "shareAppName";
    static constexpr std::string_view KEY_SHARE_APP_VERSION = "shareAppVersion";
    static constexpr std::string_view KEY_SHARE_TYPE = "shareType";

    std::string_view getEventName() const override { return "fv_share_app"; }
};
