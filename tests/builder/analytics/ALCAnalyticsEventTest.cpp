#include "builder/analytics/ALCAnalyticsEventAudioDuration.h"
#include "builder/analytics/ALCAnalyticsEventAudioPlay.h"
#include "builder/analytics/ALCAnalyticsEventBase.h"
#include "builder/analytics/ALCAnalyticsEventScreenView.h"
#include "builder/analytics/ALCAnalyticsEventSession.h"
#include "builder/analytics/ALCAnalyticsEventShareApp.h"

#include <gtest/gtest.h>

TEST(ALCAnalyticsEvent, eachEventReportsItsName) {
    struct Case {
        const ALCAnalyticsEventBase& event;
        const char* name;
    };
    const ALCAnalyticsEventBase base;
    const ALCAnalyticsEventScreenView screenView;
    const ALCAnalyticsEventAudioPlay audioPlay;
    const ALCAnalyticsEventAudioDuration audioDuration;
    const ALCAnalyticsEventShareApp shareApp;
    const ALCAnalyticsEventSession session;
    for (const Case& c : {Case{base, "fv_base"}, Case{screenView, "fv_screen_view"}, Case{audioPlay, "fv_audio_play"},
                          Case{audioDuration, "fv_audio_duration"}, Case{shareApp, "fv_share_app"},
                          Case{session, "fv_base"}}) {
        EXPECT_EQ(c.event.getEventName(), c.name);
    }
}

TEST(ALCAnalyticsEvent, theChainingOperationsFillTheMapsOfTheSameEvent) {
    ALCAnalyticsEventAudioPlay event;
    ALCAnalyticsEventBase& chained = event.withAttribute(ALCAnalyticsEventBase::KEY_BOOK_ID, "GEN")
                                         .withAttribute(ALCAnalyticsEventBase::KEY_BOOK_ID, "EXO")
                                         .withAttributes({{"damId", "ENGWEB"}, {"bookCol", "C01"}})
                                         .withMetric(ALCAnalyticsEventBase::KEY_CHAPTER, 3)
                                         .withMetrics({{"chapter", 4}, {"verse", 16}});
    EXPECT_EQ(&chained, &event);
    EXPECT_EQ(event.getAttributes(), (ALCAnalyticsEventBase::Attributes{
                                         {"bookId", "EXO"}, {"damId", "ENGWEB"}, {"bookCol", "C01"}}));
    EXPECT_EQ(event.getMetrics(), (ALCAnalyticsEventBase::Metrics{{"chapter", 4}, {"verse", 16}}));
}

TEST(ALCAnalyticsEvent, theScreenNameIsKeptApartFromTheAttributes) {
    ALCAnalyticsEventScreenView event;
    EXPECT_FALSE(event.getScreenName().has_value());
    EXPECT_EQ(&event.withScreenName("Settings"), &event);
    EXPECT_EQ(event.getScreenName(), "Settings");
    EXPECT_TRUE(event.getAttributes().empty());
    EXPECT_EQ(ALCAnalyticsEventScreenView::KEY_SCREEN_NAME, "screenName");
}
