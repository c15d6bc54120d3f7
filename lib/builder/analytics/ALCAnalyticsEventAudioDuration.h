#pragma once

#include "builder/analytics/ALCAnalyticsEventBase.h"

#include <string_view>

// How long chapter audio played.
class ALCAnalyticsEventAudioDuration : public ALCAnalyticsEventBase {
public:
    static constexpr std::string_view KEY_DAMID = "damId";
    static constexpr std::string_view KEY_PLAYDURATION = "playDuration";

    std::string_view getEventName() const override { return "fv_audio_duration"; }
};
