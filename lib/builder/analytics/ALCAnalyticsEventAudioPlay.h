#pragma once

#include "builder/analytics/ALCAnalyticsEventBase.h"

#include <string_view>

// Chapter audio started playing.
class ALCAnalyticsEventAudioPlay : public ALCAnalyticsEventBase {
public:
    static constexpr std::string_view KEY_DAMID = "damId";

    std::string_view getEventName() const override { return "fv_audio_play"; }
};
