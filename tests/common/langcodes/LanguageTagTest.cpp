#include "common/langcodes/LanguageTag.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

TEST(LanguageTag, editionCodes_becomeCanonicalBcp47Tags) {
    struct Case {
        std::string code;
        std::optional<std::string> tag;
    };
    const Case cases[] = {
        // The two-letter code where ISO 639-1 has one.
        {"eng", "en"},
        {"ENG", "en"},
        {"en", "en"},
        {"fra", "fr"},
        {"fre", "fr"},
        {"heb", "he"},
        // An individual language of a macrolanguage goes by the macrolanguage.
        {"arb", "ar"},
        // Regions and scripts are kept; locale names read as tags.
        {"en_US", "en-US"},
        {"eng-US", "en-US"},
        {"hi-Latn", "hi-Latn"},
        // A language without a two-letter code keeps its three letters.
        {"grc", "grc"},
        {" hbo ", "hbo"},
        // Nothing to declare.
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"e n", std::nullopt},
        {"en-GB\"x", std::nullopt},
        {"x-private", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(vellumry::bcp47LanguageTag(c.code), c.tag);
    }
}
