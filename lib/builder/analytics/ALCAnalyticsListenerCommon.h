#pragma once

#include <string_view>

class ALCAnalyticsEventAudioDuration;
class ALCAnalyticsEventAudioPlay;
class ALCAnalyticsEventScreenView;
class ALCAnalyticsEventShareApp;

// What one analytics service's listener receives from the dispatcher.
class ALCAnalyticsListenerCommon {
public:
    virtual ~ALCAnalyticsListenerCommon() = default;

    // A text attribute the listener adds to everything it reports from then on.
    virtual void setGlobalAttribute(std::string_view key, std::string_view value) = 0;
    virtual void onScreenView(const ALCAnalyticsEventScreenView& event) = 0;
    virtual void onAudioPlay(const ALCAnalyticsEventAudioPlay& event) = 0;
    virtual void onAudioDuration(const ALCAnalyticsEventAudioDuration& event) = 0;
    virtual void onShareApp(const ALCAnalyticsEventShareApp& event) = 0;
    virtual void onSessionPause() = 0;
    virtual void onSessionResume() = 0;

protected:
    ALCAnalyticsListenerCommon() = default;
    ALCAnalyticsListenerCommon(const ALCAnalyticsListenerCommon&) = default;
    ALCAnalyticsListenerCommon& operator=(const ALCAnalyticsListenerCommon&) = default;
};
