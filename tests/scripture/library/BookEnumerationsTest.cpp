#include "scripture/library/ALSBookContentFormat.h"
#include "scripture/library/ALSBookSourceType.h"
#include "scripture/library/ALSBookType.h"
#include "scripture/library/ALSStoryBookAudioMode.h"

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
}

} // namespace

TEST(BookEnumerations, everyConstantRoundTripsThroughNameTextAndOrdinal) {
    expectConstants<ALSBookType>({{"DEFAULT", "default"},
                                  {"PICTURE_STORY", "story"},
                                  {"SONG_BOOK", "songs"},
                                  {"AUDIO_ONLY", "audio-only"},
                                  {"GLOSSARY", "glossary"},
                                  {"UNDEFINED", "undefined"}});
    expectConstants<ALSStoryBookAudioMode>({{"NONE", "none"},
                                            {"SINGLE_FILE", "single-file"},
                                            {"FILE_PER_PAGE", "file-per-page"},
                                            {"FILE_PER_PHRASE", "file-per-phrase"}});
    expectConstants<ALSBookContentFormat>({{"SFM", ""}, {"HTML", ""}});
    expectConstants<ALSBookSourceType>(
        {{"NONE", ""}, {"SFM", ""}, {"USX", ""}, {"DOCX", ""}, {"HTML", ""}, {"EPUB", ""}});
    EXPECT_EQ(ALSBookType::fromString("Story"), std::nullopt);
    EXPECT_EQ(ALSBookType::fromString("SONG_BOOK"), std::nullopt);
}

TEST(ALSBookSourceType, getFromFilename_readsTheExtensionIgnoringCase) {
    struct Case {
        std::string filename;
        ALSBookSourceType expected;
    };
    const std::vector<Case> cases = {
        {"", ALSBookSourceType::NONE},          {" ", ALSBookSourceType::NONE},
        {"GEN.usx", ALSBookSourceType::USX},    {"GEN.DOCX", ALSBookSourceType::DOCX},
        {"a.htm", ALSBookSourceType::HTML},     {"a.Html", ALSBookSourceType::HTML},
        {"a.xhtml", ALSBookSourceType::HTML},   {"a.epub", ALSBookSourceType::EPUB},
        {"GEN.usfm", ALSBookSourceType::SFM},   {"GEN", ALSBookSourceType::SFM},
        {"a.usx/GEN", ALSBookSourceType::SFM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filename);
        EXPECT_EQ(ALSBookSourceType::getFromFilename(c.filename), c.expected);
    }
}
