#include "scripture/config/ALSAudioSeekBarStyle.h"
#include "scripture/config/ALSCallerType.h"
#include "scripture/config/ALSChapterNumberPosition.h"
#include "scripture/config/ALSFeatureLevel.h"
#include "scripture/config/ALSLayoutItemType.h"
#include "support/EnumerationTexts.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using vellumry::test::expectNamesTextsAndOrdinals;

TEST(ScriptureEnumerations, everyConstantRoundTripsThroughNameTextAndOrdinal) {
    expectNamesTextsAndOrdinals<ALSLayoutItemType>({{"MAIN", "main"}, {"NOTES", "notes"}});
    expectNamesTextsAndOrdinals<ALSChapterNumberPosition>(
        {{"NONE", "none"}, {"TOP_OF_PAGE", "top"}, {"DROP_CAP", "drop-cap"}, {"INHERIT", "inherit"}});
    expectNamesTextsAndOrdinals<ALSCallerType>({{"DEFAULT", "default"},
                                                {"ABC", "abc"},
                                                {"CUSTOM_SYMBOL", "custom-symbol"},
                                                {"CUSTOM_SEQUENCE", "custom-sequence"},
                                                {"CUSTOM_IMAGE", "custom-image"}});
    expectNamesTextsAndOrdinals<ALSAudioSeekBarStyle>(
        {{"NEVER", "never"}, {"SHOW_ALWAYS", "always"}, {"SHOW_IF_NO_TIMING_INFO", "if-no-timing-info"}});
    expectNamesTextsAndOrdinals<ALSFeatureLevel>(
        {{"APP_LEVEL", ""}, {"BOOK_COLLECTION_LEVEL", ""}, {"BOOK_LEVEL", ""}});
}

TEST(ScriptureEnumerations, fromString_isExactAndNeverTakesTheConstantName) {
    EXPECT_EQ(ALSChapterNumberPosition::fromString("top"), ALSChapterNumberPosition::TOP_OF_PAGE);
    EXPECT_EQ(ALSChapterNumberPosition::fromString("TOP_OF_PAGE"), std::nullopt);
    EXPECT_EQ(ALSAudioSeekBarStyle::fromString("show-always"), std::nullopt);
    EXPECT_EQ(ALSAudioSeekBarStyle::fromString("Always"), std::nullopt);
    EXPECT_EQ(ALSCallerType::fromString(" abc"), std::nullopt);
    EXPECT_EQ(ALSLayoutItemType::fromString(""), std::nullopt);
}
