/*
 * Checks the texts and names of the constants for timing level and background audio mode, passing
 * a table of pairs for each to a shared helper. Reading a text is case-sensitive, so Verse and
 * PLAY name no constant and give nullopt.
 */
#include "scripture/audio/ALSBackgroundAudioMode.h"
#include "scripture/audio/ALSTimingLevel.h"
#include "support/EnumerationTexts.h"

#include <optional>

#include <gtest/gtest.h>

using vellumry::test::expectTextsAndNames;

TEST(AudioEnumerations, everyConstantRoundTripsThroughNameAndText) {
    expectTextsAndNames<ALSTimingLevel>({{"none", "NONE"},
                                         {"verse", "VERSE_LEVEL"},
                                         {"phrase", "PHRASE_LEVEL"},
                                         {"heading", "HEADING_LEVEL"}});
    expectTextsAndNames<ALSBackgroundAudioMode>(
        {{"none", "NONE"}, {"continue", "CONTINUE_FROM_PREVIOUS"}, {"play", "PLAY_FILE"}});
    EXPECT_EQ(ALSTimingLevel::fromString("Verse"), std::nullopt);
    EXPECT_EQ(ALSBackgroundAudioMode::fromString("PLAY"), std::nullopt);
}
