#include "scripture/parser/sfm/SfmTextTidying.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

TEST(SfmTextTidying, eachTextIsWrittenTheOneWayThePagesRead) {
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
        // A tab separates as a blank does.
        {"a\\f\t+\t\\ft note\\f* b", "a\\f + \\ft note\\f* b"},
        {"\\nd\tLord\\nd* and \\+w\tword\\+w*", "\\nd Lord\\nd* and \\+w word\\+w*"},
        {"ends\\nd*\there", std::nullopt},
        // Escapes, and a backslash that starts nothing, become references.
        {"a \\\\ b \\| c \\/\\/ d \\~ e", "a &#92; b &#124; c &#47;&#47; d &#126; e"},
        {"a \\ b\\", "a &#92; b&#92;"},
        {"\\nd beta\\|gamma\\nd*", "\\nd beta&#124;gamma\\nd*"},
        // An escaped backslash is no marker: no note opens after it, and the
        // caller of a note ends at an escape as it does at a marker.
        {"a \\\\x \"\\", "a &#92;x \"&#92;"},
        {"a\\f +\\\\ \\ft n\\f*", "a\\f + &#92; \\ft n\\f*"},
        // What a quoted attribute value holds is the value's own.
        {"\\w word|x-morph=\"Gr,CC,\\ex \"\\w* rest", std::nullopt},
        {"\\w w|lemma=\"a\\\"b\" x-path=\"C:\\\\d\\f  +\"\\w* \\f  + \\ft n\\f*",
         "\\w w|lemma=\"a\\\"b\" x-path=\"C:\\\\d\\f  +\"\\w* \\f + \\ft n\\f*"},
        {"\\qt-s |who=\"a\\\\b\"\\*words\\qt-e\\*", std::nullopt},
        // A bar that starts no attribute list does not hide what follows.
        {"\\nd beta|gamma \\\\ \\nd*", "\\nd beta|gamma &#92; \\nd*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(vellumry::tidySfmText(c.text), c.tidy);
    }
}
