#pragma once

#include "builder/analytics/ALCAnalyticsEventBase.h"

#include <string_view>

// A reading session's start, end and length. It reports the base's name
// "fv_base": services know sessions by their pause and resume calls.
class ALCAnalyticsEventSession : public ALCAnalyticsEventBase {
public:
    static constexpr std::string_view KEY_SESSION_DURATION = "sessionDuration";
    static constexpr std::string_view KEY_SESSION_START = "sessionStart";
    static constexpr std::string_view KEY_SESSION_END = "sessionEnd";
};
