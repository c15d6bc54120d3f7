/*
 * Checks the conversion of USX paragraph text, with its rebuilt inline tags, to USFM lines. The
 * first tests call single rewrite functions on text, the next converts whole paragraphs with
 * addPara, and the last converts a complete parsed book. Tags reach the rewrites as plain text
 * inside the paragraph, so the inputs are strings and need no XML parser until that last test.
 */
#include "builder/parser/usx/ALSUsxToUsfmConverter.h"

#include "UsxTestSupport.h"
#include "builder/parser/usx/ALSUsxBook.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;
using Rewrite = std::string (ALSUsxToUsfmConverter::*)(std::string_view) const;

// Holds the rewrite as a pointer to a member function, so that one table can cover all the
// rewrites. They must share one signature for that.
struct RewriteCase {
    std::string name;
    Rewrite rewrite;
    std::string text;
    std::string expected;
};

// The UTF-8 bytes of U+200F, the right-to-left mark, which can stand inside a verse number without
// being visible.
const std::string kRtlMark = "\xE2\x80\x8F";

Lines paraLines(const std::string& style, const std::optional<std::string>& text) {
    ALSUsxPara para(style);
    // Without a text, setText is not called at all. That is a different state from an empty text:
    // the first gives no line, the second gives the marker alone.
    if (text) {
        para.setText(*text);
    }
    Lines lines;
    ALSUsxToUsfmConverter().addPara(para, lines);
    return lines;
}

} // namespace

TEST(ALSUsxToUsfmConverter, eachRewriteTurnsItsTagsIntoMarkersAndLeavesTheRest) {
    using C = ALSUsxToUsfmConverter;
    // A style inside another gets a plus sign, as in \+w, but a note starts the nesting afresh, so
    // ft inside a note inside wj is plain \ft. A style with closed set to false gets no end
    // marker. For a cell the span gives the last column: th2 over 3 columns ends at 2 + 3 - 1 = 4,
    // hence \th2-4. Tags that lack what their marker needs stay as they are, except a verse
    // without a number, which is dropped.
    const std::vector<RewriteCase> cases = {
        {"character style", &C::convertCharTags, R"(In the <char style="w" >beginning</char>.)",
         R"(In the \w beginning\w*.)"},
        {"character style left open", &C::convertCharTags, R"(<char style="fr" closed="false" >1:1 </char>x)",
         R"(\fr 1:1 x)"},
        {"nested character styles", &C::convertCharTags,
         R"(<char style="wj" >I am <char style="w" >light</char> and <char style="nd" >Lord</char></char>)",
         R"(\wj I am \+w light\+w* and \+nd Lord\+nd*\wj*)"},
        {"a note inside a character style starts afresh", &C::convertCharTags,
         R"(<char style="wj" >a<note caller="+" style="f" ><char style="ft" >n</char></note></char>)",
         R"(\wj a<note caller="+" style="f" >\ft n\ft*</note>\wj*)"},
        {"unclosed or styleless tags stay", &C::convertCharTags, R"(<char style="w" >open <char >x</char>)",
         R"(<char style="w" >open <char >x</char>)"},
        {"other tags are not touched", &C::convertCharTags, R"(<verse number="1" style="v" /><ref loc="A" >B</ref>)",
         R"(<verse number="1" style="v" /><ref loc="A" >B</ref>)"},
        {"note, caller first, followed by exactly its text", &C::convertNoteTags,
         R"(God<note caller="+" style="f" ><char style="fr" closed="false" >1:1 </char>Note</note>, he)",
         R"(God\f + \fr 1:1 Note\f*, he)"},
        {"note, style first", &C::convertNoteTags, R"(<note style="x" caller="-" >Ref</note>)", R"(\x - Ref\x*)"},
        {"note with a category", &C::convertNoteTags, R"(<note caller="+" style="f" category="c" >N</note>)",
         R"(\f + \cat c\cat* N\f*)"},
        {"note without a caller gets the automatic one", &C::convertNoteTags, R"(<note style="f" >N</note>)",
         R"(\f + N\f*)"},
        {"note without a style stays", &C::convertNoteTags, R"(<note caller="+" >N</note>)",
         R"(<note caller="+" >N</note>)"},
        {"character style with attributes", &C::convertCharTags,
         R"(<char style="w" lemma="grace" strong="G5485" >grace</char>)",
         R"(\w grace|lemma="grace" strong="G5485"\w*)"},
        {"reference", &C::convertRefTags, R"(see <ref loc="MAT 1:1" >Matthew 1:1</ref>.)",
         R"(see \ref Matthew 1:1|MAT 1:1\ref*.)"},
        {"reference without a location", &C::convertRefTags, R"(<ref >Matthew</ref>)", R"(\ref Matthew\ref*)"},
        {"reference the editor generated is text", &C::convertRefTags, R"(<ref loc="MAT 1:1" gen="true" >Mt 1.1</ref>)",
         "Mt 1.1"},
        {"milestone with attributes", &C::convertMilestoneTags, R"(<ms style="qt-s" sid="q1" who="Paul" />)",
         R"(\qt-s |sid="q1" who="Paul"\*)"},
        {"milestone without attributes", &C::convertMilestoneTags, R"(a<ms style="ts" />b)", R"(a\ts\*b)"},
        {"optional break", &C::convertBreakTags, R"(a<optbreak />b)", "a //b"},
        {"optional break after a blank", &C::convertBreakTags, R"(a <optbreak />b)", "a //b"},
        {"optional break with nothing before it", &C::convertBreakTags, R"(<optbreak />b)", "b"},
        {"optional break at a verse", &C::convertBreakTags, R"(<verse number="1" style="v" /> <optbreak />b)",
         R"(<verse number="1" style="v" /> b)"},
        {"verse", &C::convertVerseTags, R"(<verse number="1" style="v" />In)", "\n\\v 1 In"},
        {"verse with attributes in another order", &C::convertVerseTags,
         R"(<verse style="v" number="2" sid="GEN 1:2" />In)", "\n\\v 2 In"},
        {"verse end milestone", &C::convertVerseTags, R"(end.<verse eid="GEN 1:2" /> )", "end. "},
        {"verse with alternate and published numbers", &C::convertVerseTags,
         R"(<verse number="2" style="v" altnumber="3" pubnumber="2b" />In)", "\n\\v 2 \\va 3\\va* \\vp 2b\\vp* In"},
        {"verse without a number is dropped", &C::convertVerseTags, R"(a<verse style="v" />b)", "ab"},
        {"table cells", &C::convertCellTags,
         R"(<cell style="tc1" align="start" >A</cell><cell style="tcr2" align="end" >B </cell>)", R"(\tc1 A \tcr2 B )"},
        {"a cell spanning columns", &C::convertCellTags, R"(<cell style="th2" align="start" colspan="3" >A</cell>)",
         R"(\th2-4 A )"},
        {"figure", &C::convertFigureTags, R"(<figure style="fig" file="a.jpg" ref="1:1" >Cap</figure>.)",
         R"(\fig Cap|src="a.jpg" ref="1:1"\fig*.)"},
    };
    const ALSUsxToUsfmConverter converter;
    for (const RewriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One rewrite runs at a time, so tags that belong to another are expected to remain. The
        // note rewrite is wider: it also converts the character styles within the note.
        EXPECT_EQ(std::invoke(c.rewrite, converter, c.text), c.expected);
    }
}

// Numbers that are not valid verse numbers are written as they stand, so
// that the USFM says what the USX said; one that USFM cannot write as one
// word is dropped. Never is a tag left in the text.
TEST(ALSUsxToUsfmConverter, verseNumbersAreWrittenAsTheyStand) {
    const ALSUsxToUsfmConverter converter;
    // Besides valid numbers, ranges and lists, this holds broken ones such as 1- and a, which must
    // come through unchanged too.
    for (const std::string& number :
         Lines{"1", "12", "1a", "1-3", "1,3", "1a-2b", "1" + kRtlMark + "-3", "a", "1-", "-1", "2-"}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(converter.convertVerseTags("<verse number=\"" + number + "\" style=\"v\" />"), "\n\\v " + number + " ");
    }
    // USFM ends the verse number at the first blank, so writing 1 2 would give verse 1 with 2 as
    // its text. The whole tag goes instead, and the text on both sides closes up.
    for (const std::string& number : Lines{"", "1 2", "1\n"}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(converter.convertVerseTags("a<verse number=\"" + number + "\" style=\"v\" />b"), "ab");
    }
}

TEST(ALSUsxToUsfmConverter, addPara_givesTheParagraphMarkerAndOneLinePerVerse) {
    struct Case {
        std::string name;
        std::string style;
        std::optional<std::string> text;
        Lines lines;
    };
    // The verse rewrite puts a line break before \v, and each line of the text becomes a line of
    // its own. A paragraph that begins with a verse therefore gives the marker with its blank,
    // then the verse line. Text that already begins with \v also moves to the next line, but
    // leaves the marker without a blank. A line break at the very end adds no empty line, and the
    // end paragraph e gives nothing even when it has text.
    const std::vector<Case> cases = {
        {"plain paragraph", "s1", "The Creation", {"\\s1 The Creation"}},
        {"paragraph beginning with a verse",
         "p",
         R"(<verse number="1" style="v" />In the beginning)",
         {"\\p ", "\\v 1 In the beginning"}},
        {"verses inside the paragraph",
         "q1",
         R"(a <verse number="2" style="v" />b <verse number="3" style="v" />c)",
         {"\\q1 a ", "\\v 2 b ", "\\v 3 c"}},
        {"text that starts with a verse marker", "p", "\\v 4 text", {"\\p", "\\v 4 text"}},
        {"empty paragraph: a stanza break", "b", "", {"\\b"}},
        {"content outside any paragraph goes on from the line before", "", R"(a<ms style="ts" />)", {"a\\ts\\*"}},
        // A chapter's or a blank line's line keeps no text: a figure there
        // stands in a paragraph of its own, where it shows.
        {"a figure outside any paragraph gets one of its own",
         "",
         R"(<figure style="fig" file="a.jpg" ref="1.0">Cap</figure>)",
         {"\\p \\fig Cap|src=\"a.jpg\" ref=\"1.0\"\\fig*"}},
        {"paragraph that never ended", "b", std::nullopt, {}},
        {"end paragraph", "e", "The end.", {}},
        {"line break in the text", "p", "one\ntwo\n", {"\\p one", "two"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lines are compared with their trailing blanks, so q1 must give a and b each followed
        // by a blank.
        EXPECT_EQ(paraLines(c.style, c.text), c.lines);
    }
}

TEST(ALSUsxToUsfmConverter, getUsfmFromUsxBook_writesIdPartsAndChaptersInOrder) {
    // The fragment is a complete document of its own, with the book code RUT, and has an
    // introduction paragraph before the title and header. That order decides the part they are
    // placed in.
    const vellumry::test::UsxRead read = vellumry::test::readUsx(
        R"(<usx version="3.0"><book code="RUT" style="id"/><para style="ip">About</para>)"
        R"(<para style="mt1">Ruth</para><para style="h">Ruth</para><chapter number="1" style="c"/>)"
        R"(<para style="p"><verse number="1" style="v"/>In the days</para><chapter number="2" style="c"/>)"
        R"(<para style="p"><verse number="1" style="v"/>Naomi had</para></usx>)");
    ASSERT_TRUE(read.parsed);
    // The introduction began first, so the title and header went into it.
    EXPECT_EQ(ALSUsxToUsfmConverter().getUsfmFromUsxBook(read.book),
              (Lines{"\\id RUT", "\\ip About", "\\mt1 Ruth", "\\h Ruth", "\\c 1", "\\p ", "\\v 1 In the days", "\\c 2",
                     "\\p ", "\\v 1 Naomi had"}));
    // A book that was never filled has no code, yet the id line is still written, with its blank
    // and nothing after it.
    EXPECT_EQ(ALSUsxToUsfmConverter().getUsfmFromUsxBook(ALSUsxBook()), Lines{"\\id "});
}
