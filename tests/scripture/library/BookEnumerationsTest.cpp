/*
 * Holds the constants of four book enumerations to their names, texts and order, and checks how a
 * source type is chosen from a filename. The lists are given in ordinal order to a shared helper,
 * so a constant that is added, moved or renamed must be changed here as well.
 */
#include "scripture/library/ALSBookContentFormat.h"
#include "scripture/library/ALSBookSourceType.h"
#include "scripture/library/ALSBookType.h"
#include "scripture/library/ALSStoryBookAudioMode.h"
#include "support/EnumerationTexts.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using vellumry::test::expectNamesTextsAndOrdinals;

TEST(BookEnumerations, everyConstantRoundTripsThroughNameTextAndOrdinal) {
    expectNamesTextsAndOrdinals<ALSBookType>({{"DEFAULT", "default"},
                                              {"PICTURE_STORY", "story"},
                                              {"SONG_BOOK", "songs"},
                                              {"AUDIO_ONLY", "audio-only"},
                                              {"GLOSSARY", "glossary"},
                                              {"UNDEFINED", "undefined"}});
    expectNamesTextsAndOrdinals<ALSStoryBookAudioMode>({{"NONE", "none"},
                                                        {"SINGLE_FILE", "single-file"},
                                                        {"FILE_PER_PAGE", "file-per-page"},
                                                        {"FILE_PER_PHRASE", "file-per-phrase"}});
    expectNamesTextsAndOrdinals<ALSBookContentFormat>({{"SFM", ""}, {"HTML", ""}});
    expectNamesTextsAndOrdinals<ALSBookSourceType>(
        {{"NONE", ""}, {"SFM", ""}, {"USX", ""}, {"DOCX", ""}, {"HTML", ""}, {"EPUB", ""}});
    // Texts match exactly: "Story" differs from "story" in case, and "SONG_BOOK" is the name of a
    // constant whose text is "songs".
    EXPECT_EQ(ALSBookType::fromString("Story"), std::nullopt);
    EXPECT_EQ(ALSBookType::fromString("SONG_BOOK"), std::nullopt);
}

TEST(ALSBookSourceType, getFromFilename_readsTheExtensionIgnoringCase) {
    struct Case {
        std::string filename;
        ALSBookSourceType expected;
    };
    // A blank name has no type, but a name with an unknown extension or none at all falls back to
    // SFM. The extension belongs to the last path part, so the dot in "a.usx/GEN" does not count.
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
