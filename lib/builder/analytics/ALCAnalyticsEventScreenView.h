#pragma once

#include "builder/analytics/ALCAnalyticsEventBase.h"

#include <optional>
#include <string>
#include <string_view>

// A screen was shown. The screen's name is kept apart from the attributes;
// a listener passes it on under KEY_SCREEN_NAME.
class ALCAnalyticsEventScreenView : public ALCAnalyticsEventBase {
public:
    static constexpr std::string_view KEY_SCREEN_NAME = "screenName";

    std::string_view getEventName() const override { return "fv_screen_view"; }

    const std::optional<std::string>& getScreenName() const { return mScreenName; }
    void setScreenName(std::string_view name) { mScreenName = std::string(name); }
    ALCAnalyticsEventScreenView& withScreenName(std::string_view name) {
        setScreenName(name);
        return *this;
    }

private:
    std::optional<std::string> mScreenName;
};
