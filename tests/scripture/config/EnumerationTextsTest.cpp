#include "scripture/config/ALSAudioSeekBarStyle.h"
#include "scripture/config/ALSCallerType.h"
#include "scripture/config/ALSChapterNumberPosition.h"
#include "scripture/config/ALSFeatureLevel.h"
#include "scripture/config/ALSLayoutItemType.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Walks an enumeration's constants in ordinal order against the expected
// names (and texts, when it has a text form) through every class operation.
template <typename Enumeration>
void expectConstants(const std::vector<std::pair<std::string_view, std::string_view>>& expected) {
    const std::vector<Enumeration> values = Enumeration::values();
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto& [name, text] = expected[i];
        SCOPED_TRACE(std::string(name));
        const int ordinal = static_cast<int>(i);
        EXPECT_EQ(values[i].ordinal(), ordinal);
        EXPECT_EQ(Enumeration::valueOf(name), values[i]);
        EXPECT_EQ(Enumeration::fromOrdinal(ordinal), values[i]);
        if constexpr (requires { values[i].getText(); }) {
            EXPECT_EQ(values[i].getText(), text);
            EXPECT_EQ(Enumeration::fromString(text), values[i]);
        }
    }
    EXPECT_EQ(Enumeration::valueOf("no-such-constant"), std::nullopt);
    EXPECT_EQ(Enumeration::fromOrdinal(static_cast<int>(expected.size())), std::nullopt);
    EXPECT_EQ(Enumeration::fromOrdinal(-1), std::nullopt);
}

} // namespace

TEST(ScriptureEnumerations, everyConstantRoundTripsThroughNameTextAndOrdinal) {
    expectConstants<ALSLayoutItemType>({{"MAIN", "main"}, {"NOTES", "notes"}});
    expectConstants<ALSChapterNumberPosition>(
        {{"NONE", "none"}, {"TOP_OF_PAGE", "top"}, {"DROP_CAP", "drop-cap"}, {"INHERIT", "inherit"}});
    expectConstants<ALSCallerType>({{"DEFAULT", "default"},
                                    {"ABC", "abc"},
                                    {"CUSTOM_SYMBOL", "custom-symbol"},
                                    {"CUSTOM_SEQUENCE", "custom-sequence"},
                                    {"CUSTOM_IMAGE", "custom-image"}});
    expectConstants<ALSAudioSeekBarStyle>(
        {{"NEVER", "never"}, {"SHOW_ALWAYS", "always"}, {"SHOW_IF_NO_TIMING_INFO", "if-no-timing-info"}});
    expectConstants<ALSFeatureLevel>({{"APP_LEVEL", ""}, {"BOOK_COLLECTION_LEVEL", ""}, {"BOOK_LEVEL", ""}});
}

TEST(ScriptureEnumerations, fromString_isExactAndNeverTakesTheConstantName) {
    EXPECT_EQ(ALSChapterNumberPosition::fromString("top"), ALSChapterNumberPosition::TOP_OF_PAGE);
    EXPECT_EQ(ALSChapterNumberPosition::fromString("TOP_OF_PAGE"), std::nullopt);
    EXPECT_EQ(ALSAudioSeekBarStyle::fromString("show-always"), std::nullopt);
    EXPECT_EQ(ALSAudioSeekBarStyle::fromString("Always"), std::nullopt);
    EXPECT_EQ(ALSCallerType::fromString(" abc"), std::nullopt);
    EXPECT_EQ(ALSLayoutItemType::fromString(""), std::nullopt);
}
