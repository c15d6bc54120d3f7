/*
 * Checks the two spellings that belong to each constant of the configuration enumerations: the
 * text that fromString accepts and the constant name that valueOf accepts. The first test passes a
 * table of pairs for each type to expectTextsAndNames, with the text first and the name second.
 * The second test shows which near misses are refused. A text or name that does not match exactly
 * gives no value instead of a default, so callers have to handle that case.
 */
#include "common/config/ALCAnalyticsProviderType.h"
#include "common/config/ALCAppInstallLocation.h"
#include "common/config/ALCAppLayoutDirection.h"
#include "common/config/ALCAudioSourceType.h"
#include "common/config/ALCBorderPosition.h"
#include "common/config/ALCContentType.h"
#include "common/config/ALCDownloadMode.h"
#include "common/config/ALCImageMotionType.h"
#include "common/config/ALCImageOrientation.h"
#include "common/config/ALCPageTransformType.h"
#include "common/config/ALCPublishingMode.h"
#include "support/EnumerationTexts.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

using vellumry::test::expectTextsAndNames;

// The template argument selects the type under test. A change to a text or a constant name has to
// be repeated in its table here.
TEST(EnumerationTexts, everyConstantRoundTripsThroughTextAndName) {
    // The text "none" occurs in several of these types; each type resolves it on its own, to its
    // own constant.
    expectTextsAndNames<ALCContentType>(
        {{"none", "NONE"}, {"text", "TEXT"}, {"image", "IMAGE"}, {"audio", "AUDIO"}, {"video", "VIDIO"}});
    // Text and name are separate spellings, and one cannot be derived from the other by changing
    // case: "auto" belongs to AUTOMATIC and "prompt" to ALWAYS_PROMPT.
    expectTextsAndNames<ALCDownloadMode>(
        {{"prompt", "ALWAYS_PROMPT"}, {"auto", "AUTOMATIC"}, {"auto-wifi", "AUTOMATIC_IF_WIFI"}});
    expectTextsAndNames<ALCImageOrientation>({{"portrait", "PORTRAIT"}, {"landscape", "LANDSCAPE"}});
    expectTextsAndNames<ALCBorderPosition>({{"top", "TOP"},
                                            {"left", "LEFT"},
                                            {"right", "RIGHT"},
                                            {"bottom", "BOTTOM"},
                                            {"top-left", "TOP_LEFT"},
                                            {"bottom-left", "BOTTOM_LEFT"},
                                            {"top_right", "TOP_RIGHT"},
                                            {"bottom-right", "BOTTOM_RIGHT"}});
    expectTextsAndNames<ALCImageMotionType>({{"none", "NONE"}, {"custom", "CUSTOM"}});
    // A hyphen in the text stands where the name has an underscore, as in "slide-over" and
    // SLIDE_OVER.
    expectTextsAndNames<ALCPageTransformType>({{"slide", "SLIDE"},
                                               {"depth", "DEPTH"},
                                               {"flow", "FLOW"},
                                               {"slide-over", "SLIDE_OVER"},
                                               {"zoom", "ZOOM"},
                                               {"fade", "FADE"}});
    // Most rows differ only in case, but "expansion" belongs to EXPANSION_FILE, so the table has
    // to spell out both sides.
    expectTextsAndNames<ALCAudioSourceType>({{"none", "NONE"},
                                             {"assets", "ASSETS"},
                                             {"expansion", "EXPANSION_FILE"},
                                             {"folder", "FOLDER"},
                                             {"download", "DOWNLOAD"},
                                             {"fcbh", "FCBH"}});
    expectTextsAndNames<ALCPublishingMode>({{"manual", "MANUAL"}, {"service", "SERVICE"}});
    // The texts are short forms of much longer names, such as "ltr" for LEFT_TO_RIGHT.
    expectTextsAndNames<ALCAppLayoutDirection>({{"ltr", "LEFT_TO_RIGHT"},
                                                {"rtl", "RIGHT_TO_LEFT"},
                                                {"interface-language", "FROM_INTERFACE_LANGUAGE"},
                                                {"text", "FROM_TEXT"}});
    // These texts are in camel case, so lower-casing the input before a lookup would lose
    // "preferExternal" and "internalOnly".
    expectTextsAndNames<ALCAppInstallLocation>(
        {{"auto", "AUTO"}, {"preferExternal", "PREFER_EXTERNAL"}, {"internalOnly", "INTERNAL_ONLY"}});
    // The names are short while the texts are long: "faith-comes-by-hearing" belongs to
    // FCBH_DIGEST, for example.
    expectTextsAndNames<ALCAnalyticsProviderType>({{"google-analytics", "GOOGLE"},
                                                   {"amazon-mobile-analytics", "AMAZON"},
                                                   {"s3-digest-analytics", "S3_DIGEST"},
                                                   {"faith-comes-by-hearing", "FCBH_DIGEST"},
                                                   {"firebase-analytics", "FIREBASE"},
                                                   {"amplitude-analytics", "AMPLITUDE"}});
}

// Each input is close to a valid text and differs from it in case, in a separator or in a trailing
// space, or is a constant name passed where a text is expected.
TEST(EnumerationTexts, fromString_isExactAndCaseSensitive) {
    EXPECT_EQ(ALCContentType::fromString("Video"), std::nullopt);
    EXPECT_EQ(ALCDownloadMode::fromString("Auto"), std::nullopt);
    // AUTOMATIC is the name of a constant, and fromString does not accept names; the matching text
    // is "auto".
    EXPECT_EQ(ALCDownloadMode::fromString("AUTOMATIC"), std::nullopt);
    // The text of this constant is written with an underscore, "top_right", so the hyphenated form
    // finds nothing.
    EXPECT_EQ(ALCBorderPosition::fromString("top-right"), std::nullopt);
    EXPECT_EQ(ALCBorderPosition::fromString("TOP"), std::nullopt);
    // Input is not trimmed, so the trailing space alone prevents the match.
    EXPECT_EQ(ALCImageOrientation::fromString("portrait "), std::nullopt);
    // The reverse mix-up: "slide-over" is a text, while valueOf wants the name SLIDE_OVER.
    EXPECT_EQ(ALCPageTransformType::valueOf("slide-over"), std::nullopt);
    EXPECT_EQ(ALCAppInstallLocation::fromString("preferexternal"), std::nullopt);
    EXPECT_EQ(ALCPublishingMode::fromString("Manual"), std::nullopt);
    EXPECT_EQ(ALCAppLayoutDirection::fromString("RTL"), std::nullopt);
}
