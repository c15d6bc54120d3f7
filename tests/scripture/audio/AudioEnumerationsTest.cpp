#include "scripture/audio/ALSBackgroundAudioMode.h"
#include "scripture/audio/ALSTimingLevel.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Walks the constants in ordinal order against their expected names and texts.
template <typename Enumeration>
void expectConstants(const std::vector<std::pair<std::string_view, std::string_view>>& expected) {
    const std::vector<Enumeration> values = Enumeration::values();
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto& [name, text] = expected[i];
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(values[i].getText(), text);
        EXPECT_EQ(Enumeration::fromString(text), values[i]);
        EXPECT_EQ(Enumeration::valueOf(name), values[i]);
    }
    EXPECT_EQ(Enumeration::valueOf("no-such-constant"), std::nullopt);
    EXPECT_EQ(Enumeration::fromString(""), std::nullopt);
}

} // namespace

TEST(AudioEnumerations, everyConstantRoundTripsThroughNameAndText) {
    expectConstants<ALSTimingLevel>({{"NONE", "none"},
                                     {"VERSE_LEVEL", "verse"},
                                     {"PHRASE_LEVEL", "phrase"},
                                     {"HEADING_LEVEL", "heading"}});
    expectConstants<ALSBackgroundAudioMode>(
        {{"NONE", "none"}, {"CONTINUE_FROM_PREVIOUS", "continue"}, {"PLAY_FILE", "play"}});
    EXPECT_EQ(ALSTimingLevel::fromString("Verse"), std::nullopt);
    EXPECT_EQ(ALSBackgroundAudioMode::fromString("PLAY"), std::nullopt);
}
