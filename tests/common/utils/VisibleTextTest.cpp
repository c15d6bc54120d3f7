/*
 * Checks that characters which show nothing are cut from both ends of a text and kept inside it.
 * One table drives both functions, so hasVisibleCharacter is judged by whether trimInvisible
 * should leave anything.
 */
#include "common/utils/VisibleText.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using vellumry::text::hasVisibleCharacter;
using vellumry::text::trimInvisible;

TEST(VisibleText, trimInvisible_dropsWhatShowsNothingAtEitherEndOnly) {
    struct Case {
        const char* name;
        std::string text;
        std::string trimmed;
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"ascii blanks", " \t\r\n  ", ""},
        {"no-break and wide spaces", "\u00A0\u2003\u3000", ""},
        {"zero-width space, joiners, word joiner, BOM", "\u200B\u200C\u200D\u2060\uFEFF", ""},
        {"soft hyphen and variation selector", "\u00AD\uFE0F", ""},
        {"line and paragraph separators", "\u2028\u2029\u0085", ""},
        {"around a word", "\u200B \u00A0born again\u2060\n", "born again"},
        // Inside the text they stay: they may join the letters of a script.
        {"inside", "a\u200Db\u00A0c", "a\u200Db\u00A0c"},
        {"a single letter", "\uFEFFx\uFEFF", "x"},
        {"a visible mark of no letter", "\u200B.\u200B", "."},
        // A broken byte is a replacement character, which shows.
        {"ill-formed byte", "\u200B\xFF", "\xFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(std::string(trimInvisible(c.text)), c.trimmed);
        // A text has a visible character exactly when its trimmed form is not empty: U+200B, a
        // full stop and U+200B shrink from 7 bytes to 1, while blanks alone shrink to nothing.
        EXPECT_EQ(hasVisibleCharacter(c.text), !c.trimmed.empty());
    }
}

} // namespace
