#include "FakePlatform.h"

#include "app/services/AudioInfo.h"
#include "app/services/Player.h"
#include "app/services/Scripture.h"
#include "common/config/ALCAudioFileInfo.h"
#include "common/config/ALCAudioSource.h"
#include "common/config/settings/ALCUserPreferenceSettings.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

#include <gtest/gtest.h>

namespace vellumry::services::testing {
namespace {

// The context's player plays the chapter on the context's chapter audio
// player, at the reader's speed only when the edition offers the speed
// setting.
TEST(AppContextPlayerTest, playsOnTheContextsPlayerAtTheSpeedTheEditionOffers) {
    struct Case {
        const char* name;
        bool featureOn;
        bool settingOffered;
        double rate;
    };
    const std::vector<Case> cases = {
        {"offered", true, true, 1.5},
        {"feature off", false, true, 1.0},
        {"no such setting", true, false, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePlatform fake(VELLUMRY_SAMPLE_ASSETS);
        AppContext context(fake.platform());
        ASSERT_TRUE(context.scripture().loadLibrary().isOk());
        context.scripture().services()->features().setFeatureValue("settings-audio-speed",
                                                                   c.featureOn ? "true" : "false");
        if (c.settingOffered) {
            context.scripture()
                .loadedLibrary()
                ->getConfig()
                .getUserPreferenceSettings()
                .add(ALCUserPreferenceSettingType::LIST)
                .setKey("audio-speed");
        }
        fake.prefs.setText("audio-speed", "1.5");

        ALCAudioFileInfo file;
        file.setFilename("JHN-003.ogg");
        const AudioInfo info(file, context.scripture().services()->texts());
        ALCAudioSource source("a1");
        source.setType(ALCAudioSourceType::ASSETS);
        Player& player = context.player();
        ASSERT_EQ(player.prepareAudioSource(info, source), AudioPreparation::Ready);
        fake.loop.runPending();
        player.play();
        EXPECT_TRUE(fake.audioPlayer.isPlaying());
        EXPECT_EQ(fake.audioPlayer.rate(), c.rate);
        EXPECT_FALSE(fake.backgroundAudioPlayer.isPlaying());
    }
}

} // namespace
} // namespace vellumry::services::testing
