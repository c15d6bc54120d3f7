#include "builder/analytics/ALCAnalyticsManagerCommon.h"

#include "builder/analytics/ALCAnalyticsListenerCommon.h"
#include "common/config/ALCAnalytics.h"

bool ALCAnalyticsManagerCommon::isEnabled() const {
    return hasAnalytics() && getAnalytics().isEnabled();
}

template <typename Deliver>
void ALCAnalyticsManagerCommon::dispatch(Deliver&& deliver) {
    if (!isEnabled()) {
        return;
    }
    for (ALCAnalyticsListenerCommon* listener : getListeners()) {
        if (listener != nullptr) {
            deliver(*listener);
        }
    }
}

void ALCAnalyticsManagerCommon::setGlobalAttribute(std::string_view key, std::string_view value) {
    dispatch([&](ALCAnalyticsListenerCommon& listener) { listener.setGlobalAttribute(key, value); });
}

void ALCAnalyticsManagerCommon::trackScreenView(const ALCAnalyticsEventScreenView& event) {
    dispatch([&](ALCAnalyticsListenerCommon& listener) { listener.onScreenView(event); });
}

void ALCAnalyticsManagerCommon::trackAudioPlay(const ALCAnalyticsEventAudioPlay& event) {
    dispatch([&](ALCAnalyticsListenerCommon& listener) { listener.onAudioPlay(event); });
}

void ALCAnalyticsManagerCommon::trackAudioDuration(const ALCAnalyticsEventAudioDuration& event) {
    dispatch([&](ALCAnalyticsListenerCommon& listener) { listener.onAudioDuration(event); });
}

void ALCAnalyticsManagerCommon::trackShareApp(const ALCAnalyticsEventShareApp& event) {
    dispatch([&](ALCAnalyticsListenerCommon& listener) { listener.onShareApp(event); });
}

void ALCAnalyticsManagerCommon::pauseSession() {
    dispatch([](ALCAnalyticsListenerCommon& listener) { listener.onSessionPause(); });
}

void ALCAnalyticsManagerCommon::resumeSession() {
    dispatch([](ALCAnalyticsListenerCommon& listener) { listener.onSessionResume(); });
}
