#include "builder/analytics/ALCAnalyticsManagerCommon.h"

#include "builder/analytics/ALCAnalyticsEventAudioDuration.h"
#include "builder/analytics/ALCAnalyticsEventAudioPlay.h"
#include "builder/analytics/ALCAnalyticsEventScreenView.h"
#include "builder/analytics/ALCAnalyticsEventShareApp.h"
#include "builder/analytics/ALCAnalyticsListenerCommon.h"
#include "common/config/ALCAnalytics.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Writes "NAME:operation" and the event's address (or key=value) for every call.
class RecordingListener : public ALCAnalyticsListenerCommon {
public:
    RecordingListener(std::string name, std::vector<std::string>& log) : mName(std::move(name)), mLog(log) {}

    void setGlobalAttribute(std::string_view key, std::string_view value) override {
        record("global " + std::string(key) + "=" + std::string(value));
    }
    void onScreenView(const ALCAnalyticsEventScreenView& event) override { record("screen", &event); }
    void onAudioPlay(const ALCAnalyticsEventAudioPlay& event) override { record("play", &event); }
    void onAudioDuration(const ALCAnalyticsEventAudioDuration& event) override { record("duration", &event); }
    void onShareApp(const ALCAnalyticsEventShareApp& event) override { record("share", &event); }
    void onSessionPause() override { record("pause"); }
    void onSessionResume() override { record("resume"); }

private:
    void record(const std::string& what, const void* event = nullptr) {
        mLog.push_back(mName + ":" + what + (event ? " " + std::to_string(reinterpret_cast<std::uintptr_t>(event)) : ""));
    }

    std::string mName;
    std::vector<std::string>& mLog;
};

// Dispatches to its two listeners; its settings may be missing.
class TestManager : public ALCAnalyticsManagerCommon {
public:
    std::vector<ALCAnalyticsListenerCommon*> getListeners() override {
        ++listenerRequests;
        return {&first, &second};
    }
    const ALCAnalytics& getAnalytics() const override { return *analytics; }
    bool hasAnalytics() const override { return analytics.has_value(); }

    std::vector<std::string> log;
    RecordingListener first{"first", log};
    RecordingListener second{"second", log};
    std::optional<ALCAnalytics> analytics;
    int listenerRequests = 0;
};

std::string address(const void* event) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(event));
}

} // namespace

TEST(ALCAnalyticsManagerCommon, everyOperationReachesEveryListenerInOrderWithTheSameEvent) {
    const ALCAnalyticsEventScreenView screen;
    const ALCAnalyticsEventAudioPlay play;
    const ALCAnalyticsEventAudioDuration duration;
    const ALCAnalyticsEventShareApp share;
    struct Case {
        std::function<void(ALCAnalyticsManagerCommon&)> call;
        std::string record;
    };
    const Case cases[] = {
        {[](ALCAnalyticsManagerCommon& m) { m.setGlobalAttribute("lang", "fr"); }, "global lang=fr"},
        {[&](ALCAnalyticsManagerCommon& m) { m.trackScreenView(screen); }, "screen " + address(&screen)},
        {[&](ALCAnalyticsManagerCommon& m) { m.trackAudioPlay(play); }, "play " + address(&play)},
        {[&](ALCAnalyticsManagerCommon& m) { m.trackAudioDuration(duration); }, "duration " + address(&duration)},
        {[&](ALCAnalyticsManagerCommon& m) { m.trackShareApp(share); }, "share " + address(&share)},
        {[](ALCAnalyticsManagerCommon& m) { m.pauseSession(); }, "pause"},
        {[](ALCAnalyticsManagerCommon& m) { m.resumeSession(); }, "resume"},
    };
    for (const Case& c : cases) {
        TestManager manager;
        manager.analytics.emplace().setEnabled(true);
        c.call(manager);
        EXPECT_EQ(manager.log, (std::vector<std::string>{"first:" + c.record, "second:" + c.record}));
        EXPECT_EQ(manager.listenerRequests, 1);

        TestManager disabled;
        disabled.analytics.emplace();
        c.call(disabled);
        EXPECT_TRUE(disabled.log.empty()) << c.record;

        TestManager withoutSettings;
        c.call(withoutSettings);
        EXPECT_TRUE(withoutSettings.log.empty()) << c.record;
        EXPECT_EQ(withoutSettings.listenerRequests, 0);
    }
}

TEST(ALCAnalyticsManagerCommon, switchingAnalyticsOffStopsDispatchAtOnce) {
    TestManager manager;
    manager.analytics.emplace().setEnabled(true);
    manager.pauseSession();
    manager.analytics->setEnabled(false);
    manager.resumeSession();
    manager.analytics->setEnabled(true);
    manager.resumeSession();
    EXPECT_EQ(manager.log, (std::vector<std::string>{"first:pause", "second:pause", "first:resume", "second:resume"}));
}
