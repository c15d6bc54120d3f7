/*
 * Checks the text-cleaning steps of ALSBriselBookParser by calling its static functions directly
 * on short strings, with no book loaded. Three of the four tests are tables of input and expected
 * output compared exactly, so blanks and line ends left behind by a cut are part of the result.
 * The fourth asks the class checks for a plain yes or no. Each step runs alone here, so a row says
 * nothing about the steps run one after another.
 */
#include "scripture/parser/brisel/ALSBriselBookParser.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

// The tag decides what goes: a style attribute is dropped from div and img but kept on p. A div
// left without attributes and holding only blanks is removed, and this works outwards: the inner
// div holds one space and goes, then the outer one holds only line ends and goes too. The line end
// after it stays.
TEST(BriselPageCleaning, removeUnwantedAttributesAndClassNames_keepsOnlyThePagesOwnClasses) {
    struct Case {
        const char* name;
        const char* page;
        const char* expected;
    };
    const Case cases[] = {
        {"page div", R"(<div class="brisel-page numberedPage A5Portrait side-right" data-page="3" style="x">)",
         R"(<div class="side-right">)"},
        {"class emptied goes", R"(<div class="marginBox" tabindex="0"><p>a</p></div>)", "<div><p>a</p></div>"},
        {"divs emptied go, nested ones too", "<div class=\"marginBox\">\n<div class=\"split-pane\"> </div>\n</div>\n<p>b</p>",
         "\n<p>b</p>"},
        {"names compared ignoring case", R"(<span ROLE="x" Class="CKE_focus note">a</span>)", R"(<span Class="note">a</span>)"},
        {"closing tags and other tags untouched", R"(<p style="x">a</p></div>)", R"(<p style="x">a</p></div>)"},
        {"img attributes", R"(<img src="a.png" style="width:5px" alt="">)", R"(<img src="a.png" alt="">)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ALSBriselBookParser::removeUnwantedAttributesAndClassNames(c.page), c.expected);
    }
}

// One whole character before a hidden block goes with it, not one byte: the two bytes of é leave
// together, so the result stays valid UTF-8. A block at the very start has nothing before it to
// cut. With a line end before the block, that line end is the character cut, which keeps the
// neighbouring lines from drifting apart.
TEST(BriselPageCleaning, removeHiddenElements_cutsHiddenBlocksWithTheCharacterBefore) {
    struct Case {
        const char* name;
        const char* page;
        const char* expected;
    };
    const Case cases[] = {
        {"other language", "<div>\n<p>a</p>X<div class=\"brisel-editable\" lang=\"fr\"><p>b</p></div>\n</div>",
         "<div>\n<p>a</p>\n</div>"},
        {"visible text block stays",
         "<div class=\"brisel-editable brisel-visibility-code-on\" lang=\"en\">a</div>",
         "<div class=\"brisel-editable brisel-visibility-code-on\" lang=\"en\">a</div>"},
        {"nested divs inside a hidden block", "A<div class=\"pageLabel\"><div class=\"x\">l</div><div>m</div></div>B",
         "B"},
        {"lines left blank go", "<div>\n  <div class=\"pageDescription\">d</div>\n\t\n<p>a</p>\n</div>",
         "<div>\n<p>a</p>\n</div>"},
        {"several blocks", "<p>1</p>\n<div class=\"box-header-off\">h</div>\n<p>2</p>\n<div class=\"split-pane-divider\"></div>\n<p>3</p>",
         "<p>1</p>\n<p>2</p>\n<p>3</p>"},
        {"multi-byte character before a block", "<p>é</p>é<div class=\"pageLabel\">l</div>", "<p>é</p>"},
        {"block at the very start", "<div class=\"pageLabel\">l</div><p>a</p>", "<p>a</p>"},
        {"stray closing span hides nothing", "<p>a</p></span><p>b</p>", "<p>a</p></span><p>b</p>"},
        {"stray closing div hides nothing", "<p>a</p></div><div class=\"pageLabel\">l</div>", "<p>a</p></div"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ALSBriselBookParser::removeHiddenElements(c.page), c.expected);
    }
}

TEST(BriselPageCleaning, isDivHidden_followsClassNotLanguage) {
    EXPECT_TRUE(ALSBriselBookParser::isDivHidden("brisel-editable", "en"));
    EXPECT_FALSE(ALSBriselBookParser::isDivHidden("brisel-editable brisel-visibility-code-on", "fr"));
    EXPECT_TRUE(ALSBriselBookParser::isDivHidden("x brisel-imageContainer", ""));
    EXPECT_FALSE(ALSBriselBookParser::isDivHidden("marginBox", ""));
    EXPECT_FALSE(ALSBriselBookParser::isSpanHidden("audio-sentence", "en"));
}

// A dropped declaration leaves its surrounding blanks. In the first row the writer adds one space
// after the brace, and the spaces on both sides of the removed display declaration remain, which
// makes three before color. The nested row is read as a single rule: its selector is the media
// line, its body begins with div.x, and the second closing brace is written on a line of its own.
TEST(BriselPageCleaning, processCss_dropsPageSizeRulesAndLayoutDeclarations) {
    struct Case {
        const char* name;
        const char* css;
        const char* expected;
    };
    const Case cases[] = {
        {"page rule keeps colour", "div.brisel-page { display: block; color: red; }",
         "\ndiv.brisel-page {   color: red; }"},
        {"page size rule goes", ".A5Portrait.brisel-page { width: 10cm; }\np { margin: 0; }", "\np {  margin: 0; }"},
        {"comments and fonts go", "/* a\n comment */ body { font-family: Andika; FONT-FAMILY: x; font-size: 2em; }",
         "\nbody {    font-size: 2em; }"},
        {"nested block closes", "@media screen { div.x { background-color: red; } }",
         "\n@media screen {  div.x {  }\n}"},
        {"margin box position and left", ".marginBox { position: absolute; top: 1px; }\n.A.marginBox { left: 2px; }",
         "\n.marginBox {   top: 1px; }\n.A.marginBox {   }"},
        {"star font size", "* { font-size: 10pt; }", "\n* {   }"},
        {"text after the last rule stays", "p { a: b; } trailing", "\np {  a: b; } trailing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ALSBriselBookParser::processCss("a/path.css", c.css), c.expected);
    }
}
