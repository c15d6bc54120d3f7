#pragma once

#include <string_view>
#include <vector>

class ALCAnalytics;
class ALCAnalyticsEventAudioDuration;
class ALCAnalyticsEventAudioPlay;
class ALCAnalyticsEventScreenView;
class ALCAnalyticsEventShareApp;
class ALCAnalyticsListenerCommon;

// Hands each event to every listener, in the listeners' order, but only while
// analytics are enabled in the app definition. The test is made afresh on
// every call, so switching analytics off stops dispatch at once. A concrete
// dispatcher supplies the listeners and the analytics settings.
class ALCAnalyticsManagerCommon {
public:
    virtual ~ALCAnalyticsManagerCommon() = default;

    // Not owned; in the order they are to be called.
    virtual std::vector<ALCAnalyticsListenerCommon*> getListeners() = 0;
    // Asked only when hasAnalytics() is true.
    virtual const ALCAnalytics& getAnalytics() const = 0;
    virtual bool hasAnalytics() const = 0;

    void setGlobalAttribute(std::string_view key, std::string_view value);
    void trackScreenView(const ALCAnalyticsEventScreenView& event);
    void trackAudioPlay(const ALCAnalyticsEventAudioPlay& event);
    void trackAudioDuration(const ALCAnalyticsEventAudioDuration& event);
    void trackShareApp(const ALCAnalyticsEventShareApp& event);
    void pauseSession();
    void resumeSession();

protected:
    ALCAnalyticsManagerCommon() = default;
    ALCAnalyticsManagerCommon(const ALCAnalyticsManagerCommon&) = default;
    ALCAnalyticsManagerCommon& operator=(const ALCAnalyticsManagerCommon&) = default;

private:
    bool isEnabled() const;
    // Calls `deliver` on each listener when analytics are enabled.
    template <typename Deliver>
    void dispatch(Deliver&& deliver);
};
