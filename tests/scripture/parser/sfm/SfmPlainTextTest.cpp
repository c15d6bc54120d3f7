// The plain text of a paragraph holds the words its page shows and nothing
// else: no marker, attribute list, milestone, note or figure.
#include "scripture/parser/sfm/SfmPlainText.h"

#include "SfmTestSupport.h"
#include "scripture/parser/sfm/ALSMarkers.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// Blanks left round removed markup collapse into one and those at the ends go, so "  a \t " before
// a note and "   b  " after it give "a b". The no-break space made from "~" is kept. A bar ends
// the shown words only in styles that take attributes: \w drops what follows it, \nd keeps
// "beta|gamma". An optional break goes where a blank stands before it, but "e//f" keeps its
// slashes. Slashes that come from escapes are text and are not taken for a break.
TEST(SfmPlainText, holdsTheWordsThePageShowsAndNothingElse) {
    const struct {
        const char* name;
        const char* text;
        const char* plain;
    } cases[] = {
        {"plain words", "In the beginning", "In the beginning"},
        {"aligned text",
         "\\zaln-s |x-strong=\"G1\" x-lemma=\"a\"\\*\\w One|x-occurrence=\"1\" x-occurrences=\"1\"\\w*\\zaln-e\\*, two",
         "One, two"},
        {"aligned text whose start is never closed",
         "\\zaln-s|x-strong=\"G1\" x-content=\"a\" \\w One|x-occurrence=\"1\"\\w* \\zaln-e\\*.", "One ."},
        {"milestones", "\\qt-s |sid=\"qt_123\" who=\"Pilate\"\\*\u201cWhat is truth?\u201d\\qt-e |eid=\"qt_123\"\\*",
         "\u201cWhat is truth?\u201d"},
        {"table cells apart", "\\th1 header1\\th2 header2 \\thr3 h3", "header1 header2 h3"},
        {"a published verse number is a verse number", "\\vp 1a\\vp* In the \\vp 1b\\vp*beginning", "In the beginning"},
        {"an alternative verse number too", "\\va 2\\va* text", "text"},
        {"nested styles at any depth", "\\wj a \\+add b \\+nd \\+wj c\\+wj*\\+nd*\\+add* d\\wj*", "a b c d"},
        {"attributes of words, glosses and links",
         "\\w gracious|lemma=\"grace\"\\w* \\rb \u50D5|\u307C\u304F\\rb* \\jmp Ruth|link-href=\"#article-Ruth\"\\jmp*",
         "gracious \u50D5 Ruth"},
        {"a glossary key", "by \\w grace|grace2\\w* alone", "by grace alone"},
        {"default attributes: a keyword's key, a word's language",
         "\\k Adam|adam\\k* \\tl abba|arc\\tl* \\wl t\u0103iat|ro\\wl* \\ref Mk 1:1|MRK 1:1\\ref*",
         "Adam abba t\u0103iat Mk 1:1"},
        {"a bar in a style without a default attribute is text", "\\nd beta|gamma\\nd*", "beta|gamma"},
        {"a figure over two lines", "a \\fig Cap\nline|src=\"a.png\"\\fig* b", "a b"},
        {"notes side by side between blanks", "a \\f + \\ft n\\f* \\x - \\xt Gen 1:1\\x* b", "a b"},
        {"a note with a note inside", "a\\f + \\ft see \\x - \\xt Gen 1:1\\x* tail\\f* b", "a b"},
        {"a note never closed", "a \\f + \\ft never closed", "a"},
        {"a style never closed", "the \\nd Lord of all", "the Lord of all"},
        {"a closing marker that closes nothing", "stray\\wj* close", "stray close"},
        {"a no-break space and optional breaks", "a~b // c //d e//f", "a\u00A0b c d e//f"},
        {"escapes give their characters", "a &#92; b &#124; c &#47;&#47; d &#126; e", "a \\ b | c // d ~ e"},
        {"an inline quotation reference", "said \\rq Isa 1:1\\rq*.", "said ."},
        {"invisible text", "seen \\zs hidden\\zs*text", "seen text"},
        {"figures of either form", "a \\fig A|map.jpg|col|||Cap|1:2\\fig* b \\fig Cap|src=\"a.png\"\\fig* c", "a b c"},
        {"a target reference keeps its words", "see \\xt Gen 1:1|GEN 1:1\\xt* here", "see Gen 1:1 here"},
        {"a line break", "a\\zbr b", "a b"},
        {"white space as a page shows it", "  a \t \\f + \\ft n\\f*   b  ", "a b"},
        {"a marker the table does not hold", "\\zzz x\\zzz*", "x"},
    };
    // One table serves all the cases, and it is taken by const reference, so no case can change
    // what the next one sees.
    const ALSMarkers& markers = vellumry::test::usfmMarkers();
    for (const auto& c : cases) {
        EXPECT_EQ(vellumry::sfmPlainText(c.text, markers), c.plain) << c.name;
    }
}

// Whether a style is hidden is decided by the table passed in and not by the marker's name: the
// same text gives "a c" and then "a b c" with nothing changed but the entry for "zs".
TEST(SfmPlainText, invisibleStylesAreThoseOfTheMarkerTable) {
    // A table of its own, since the test changes an entry; a change to the shared one would reach
    // the other tests.
    ALSMarkers markers;
    markers.addDefaultUsfmMarkers();
    // The hidden words go together with their markers, and the blanks before and after them become
    // one.
    EXPECT_EQ(vellumry::sfmPlainText("a \\zs b\\zs* c", markers), "a c");
    // An edition that makes the marker a character style of its own shows it.
    markers.add("zs", ALCStyleType::CHARACTER_STYLE, {ALSSfmMarkerType::CHARACTER_STYLING, ALSSfmMarkerType::INLINE});
    // The later entry for "zs" takes the place of the default one, so the word between the markers
    // is now shown.
    EXPECT_EQ(vellumry::sfmPlainText("a \\zs b\\zs* c", markers), "a b c");
}

} // namespace
