#include "scripture/parser/sfm/SfmNoteOpenings.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

TEST(SfmNoteOpenings, oddBlanksRoundACallerAreWrittenTheUsualWay) {
    struct Case {
        std::string text;
        std::optional<std::string> tidy;
    };
    const Case cases[] = {
        {"a\\f + \\ft note\\f* b", std::nullopt},
        {"no notes at all", std::nullopt},
        // A note without a caller is left as it is.
        {"a\\f \\ft note\\f*", std::nullopt},
        {"a\\f  +  \\ft note\\f* b", "a\\f + \\ft note\\f* b"},
        {"a\\f +\\fr 1:4 \\ft note\\f*", "a\\f + \\fr 1:4 \\ft note\\f*"},
        {"a\\x -\\xo 1:1 \\xt Gen 1:1\\x*", "a\\x - \\xo 1:1 \\xt Gen 1:1\\x*"},
        {"a\\fe   *   \\ft end note\\fe*", "a\\fe * \\ft end note\\fe*"},
        // Every opening of the text, and a caller at the end of the text.
        {"\\f  a \\ft one\\f* \\f  b \\ft two\\f*", "\\f a \\ft one\\f* \\f b \\ft two\\f*"},
        {"text \\f  +", "text \\f +"},
        // Markers that only begin like a note are not notes.
        {"\\fig  a|b\\fig*", std::nullopt},
        {"\\ft  x", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(vellumry::tidyNoteOpenings(c.text), c.tidy);
    }
}
