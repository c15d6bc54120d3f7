#include "common/config/style/StyleAllowList.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using vellumry::css::allowListRefusal;
using vellumry::css::reachOf;
using vellumry::css::StyleReach;

constexpr StyleReach kLink = StyleReach::Link;
constexpr StyleReach kNoLink = StyleReach::NoLink;

// A rule reaches a link out of the page unless each of its selectors names
// an element that never is one nor stands in one.
TEST(StyleAllowList, reachOf_findsTheRulesThatMayStyleALinkOrWhatStandsInIt) {
    struct Case {
        const char* selectors;
        StyleReach reach;
    };
    const Case cases[] = {
        {"a.web-link", kLink},
        {"A.Web-Link", kLink}, // names and classes in any case
        {"a", kLink},
        {"a:link", kLink},
        {"a[href^=\"http\"]", kLink},
        {"div.r a", kLink},
        {"div.p > .x", kLink},
        {"a.contents-link :hover", kLink},
        {".web-link", kLink},
        {"*", kLink},
        {"span.nd", kLink}, // the words of a link may be in a span
        {"img", kLink},     // the edition's own markup puts pictures in links, with no class
        {"highlighting", kLink},
        {"svg|a", kLink},
        {"a.web-link.link", kLink},
        {"div.p, a.email-link", kLink},
        {"p {", kLink},
        {"", kLink},
        {"div.p", kNoLink},
        {"DIV.P", kNoLink},
        {"body", kNoLink},
        {"td.tc1, td.th1", kNoLink},
        {"div.q > div", kNoLink},
        {"div.p::before", kNoLink},
        // The first letter or line of a block stops short of a link's words.
        {"div.p::first-letter", kNoLink},
        {"div.p:first-line", kNoLink},
        {"div.c-drop::FIRST-LETTER", kNoLink},
        {"td.tc1::first-line", kNoLink},
        {"div.p, div.q::first-letter", kNoLink},
        {"span.add::first-letter", kLink},
        {"a.web-link::first-line", kLink},
        {"a.contents-link", kNoLink},
        {"a.verse-link", kNoLink},
        {"a.contents-link.web-link", kNoLink}, // no link out of the page has both classes
        {"img.contents-image", kNoLink},
        {"a:hover div.contents-image-block", kNoLink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selectors);
        EXPECT_EQ(reachOf(c.selectors), c.reach);
    }
}

// What the edition's styles may give a link and a paragraph: what styles
// text in its own place, at sizes that keep the element at its words; and
// none of the ways around a list of what is forbidden.
TEST(StyleAllowList, allowListRefusal_keepsTextStylesAndRefusesWhatLaysAnElementOverThePage) {
    struct Case {
        const char* property;
        const char* value;
        bool onLink;
        bool onParagraph;
    };
    const Case cases[] = {
        // Text in its own place.
        {"color", "TitlesColor", true, true},
        {"color", "rgba(0,0,0,0.2)", true, true},
        {"color", "#c00 !important", true, true},
        {"background-color", "hsl(120deg 50% 50% / 0.5)", true, true},
        {"background-image", "url(illustrations/vine.png)", true, true},
        {"background-image", "url('a.png'), url(\"b.png\")", true, true},
        {"font-family", "\"Charis SIL\", Gentium Plus, serif", true, true},
        {"font-size", "70%", true, true},
        {"font-size", "xx-large", true, true},
        {"font-weight", "700", true, true},
        {"font", "italic bold 1.2em/1.5 \"Charis SIL\", serif", false, true},
        {"font", "italic bold 1em/1.5 \"Charis SIL\", serif", true, true},
        {"font-feature-settings", "'liga' 1, 'smcp' 0", true, true},
        {"text-decoration", "underline dotted red", true, true},
        {"text-align", "center", true, true},
        {"direction", "rtl", true, true},
        {"letter-spacing", "0.1em", false, false},
        {"letter-spacing", "-0.05em", true, true},
        {"line-height", "60%", true, true},
        {"line-height", "1.5", true, true},
        {"white-space", "nowrap", true, true},
        {"vertical-align", "super", true, true},
        {"position", "relative", true, true},
        {"top", "-0.4em", true, true},
        {"-webkit-tap-highlight-color", "transparent", true, true},
        {"font-style", "inherit", true, true},
        {"padding", "initial", true, true},
        {"border-bottom", "1px dotted", true, true},
        {"box-shadow", "1px 1px 1px DividerColor", true, true},
        {"text-indent", "-19%", true, true},
        {"unicode-range", "U+0-7F, U+0400-04FF, U+4??", true, true},
        {"quotes", "'\\201C' '\\201D'", true, true},
        {"src", "url(fonts/a.woff2) format('woff2'), local(Charis SIL), url(fonts/a.ttf)", true, true},
        // Room about a link's words, little; about a paragraph's, more.
        {"padding", "0.3em", false, true},
        {"padding", "3px 0", true, true},
        {"padding-left", "20%", false, true},
        {"padding-top", "30px", false, true},
        {"padding", "inherit", false, true},
        {"margin-left", "-0.3em", true, true},
        {"margin-left", "-1em", false, true},
        {"margin-bottom", "60px", true, true},
        {"border-width", "0.25em", false, true},
        {"border-width", "2px 0", true, true},
        {"border-width", "0.5em", false, true},
        // Boxes: blocks, floats and sizes, for what no link is.
        {"display", "none", true, true},
        {"display", "block", false, true},
        {"display", "inline-block", false, true},
        {"float", "left", false, true},
        {"float", "none", true, true},
        {"width", "100%", false, true},
        {"height", "1em", false, true},
        {"min-width", "50%", false, true},
        {"overflow", "hidden", true, true},
        {"content", "'\\2022'", false, true},
        // The ways round a list of what is forbidden.
        {"position", "fixed", false, false},
        {"position", "absolute !important", false, false},
        {"position", "sticky", false, false},
        {"top", "-1000px", false, false},
        {"left", "50%", false, false},
        {"inset", "0 -200px", false, false},
        {"inset-inline-start", "100vw", false, false},
        {"margin", "-50vh -50vw", false, false},
        {"margin-top", "-1000px", false, false},
        {"padding", "1000px", false, false},
        {"padding-bottom", "100vh", false, false},
        {"opacity", "0.99", false, false},
        {"filter", "blur(0)", false, false},
        {"z-index", "99", false, false},
        {"transform", "scale(50)", false, false},
        {"-webkit-transform", "none", false, false},
        {"display", "flex", false, false},
        {"display", "grid", false, false},
        {"display", "table-cell", false, false},
        {"width", "100vw", false, false},
        {"width", "5000px", false, false},
        {"height", "100vh", false, false},
        {"min-height", "200vh", false, false},
        {"border", "100px solid transparent", false, false},
        {"border-left-width", "thick", false, true},
        {"line-height", "1000px", false, false},
        {"line-height", "40", false, false},
        {"text-indent", "-9999px", false, false},
        {"text-indent", "-100%", false, false},
        {"font-size", "1000%", false, false},
        {"content", "url(x.png)", false, false},
        {"content", "attr(href)", false, false},
        {"width", "calc(100vw + 10px)", false, false},
        {"color", "var(--x)", false, false},
        {"--x", "1", false, false},
        {"cursor", "pointer", false, false},
        {"pointer-events", "none", false, false},
        {"writing-mode", "vertical-rl", false, false},
        {"box-shadow", "0 0 0 10000px red", false, false},
        {"background-image", "image-set('a.png' 1x)", false, false},
        {"background", "linear-gradient(red, blue)", false, false},
        {"unicode-range", "U+ZZ", false, false},
        {"src", "url(a.ttf) expression(x)", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.property) + ": " + c.value);
        EXPECT_EQ(allowListRefusal(c.property, c.value, kLink).empty(), c.onLink);
        EXPECT_EQ(allowListRefusal(c.property, c.value, kNoLink).empty(), c.onParagraph);
    }
}

// Where a link is reached the bounds hold in px whatever the sizes around
// it: its text grows no larger than what is around it, or a fixed size; no
// box beside its words; a few px above and below; no unit that a font
// could make as large as it likes; every part of a shorthand judged as the
// property it sets.
TEST(StyleAllowList, allowListRefusal_boundsALinkInPixelsWhateverItsAncestors) {
    struct Case {
        const char* property;
        const char* value;
        bool onLink;
        bool onParagraph;
    };
    const Case cases[] = {
        // Sizes that nest.
        {"font-size", "1em", true, true},
        {"font-size", "1.01em", false, true},
        {"font-size", "100%", true, true},
        {"font-size", "101%", false, true},
        {"font-size", "4em", false, true},
        {"font-size", "larger", false, true},
        {"font-size", "smaller", true, true},
        {"font-size", "64px", true, true},
        {"font-size", "50pt", false, true},
        {"font-size", "2ex", false, true},
        {"font-size", "1rem", false, true},
        // The shorthand's size and line height.
        {"font", "bold 1em/3 serif", true, true},
        {"font", "bold 1em/4 serif", false, false},
        {"font", "12px/1000 serif", false, false},
        {"font", "12px/65px serif", false, false},
        {"font", "900 64px/normal serif", true, true},
        {"font", "larger serif", false, true},
        {"font", "4em serif", false, true},
        // Padding: above and below only, a few px.
        {"padding", "3px", false, true},
        {"padding", "0 1px", false, true},
        {"padding", "1px 0 2px", true, true},
        {"padding", "0 0 0 1px", false, true},
        {"padding", "3px 0 4px", false, true},
        {"padding-top", "3px", true, true},
        {"padding-top", "4px", false, true},
        {"padding-left", "1px", false, true},
        {"padding-inline-end", "1px", false, true},
        {"padding-inline", "1px", false, true},
        {"padding-block", "3px 3px", true, true},
        // Borders: a style draws one "medium" wide where no width is given.
        {"border", "none", true, true},
        {"border", "0 solid red", true, true},
        {"border", "1px solid", false, true},
        {"border", "solid", false, true},
        {"border", "red", true, true},
        {"border-left", "thin dotted", false, true},
        {"border-inline-start", "dotted", false, true},
        {"border-right", "hidden", true, true},
        {"border-bottom", "medium solid", true, true},
        {"border-bottom", "solid", true, true},
        {"border-bottom", "thick solid", false, true},
        {"border-bottom", "4px solid", false, true},
        {"border-bottom", "0.2em solid", false, true},
        {"border-style", "solid", false, true},
        {"border-style", "solid none", true, true},
        {"border-style", "solid hidden dotted none", true, true},
        {"border-left-style", "dotted", false, true},
        {"border-left-style", "none", true, true},
        {"border-width", "thick 0", false, true},
        {"border-width", "medium 0 thin", true, true},
        {"border-bottom-width", "3px", true, true},
        {"border-right-width", "1px", false, true},
        // Spacing widens the box of any character, one that shows nothing
        // too, and a link takes what is around it: none is added anywhere.
        {"letter-spacing", "1px", false, false},
        {"letter-spacing", "-8px", true, true},
        {"word-spacing", "2px", false, false},
        {"word-spacing", "normal", true, true},
        // Units that an edition's font sizes.
        {"padding-top", "1ex", false, true},
        {"margin-left", "1ch", false, true},
        {"top", "0.1rem", false, true},
        {"top", "0.1ic", false, false},
        {"padding-top", "1lh", false, false},
        {"margin-top", "1cap", false, false},
        {"vertical-align", "1rlh", false, false},
        // What moves the words with the box stays in em of the link's size.
        {"top", "-0.4em", true, true},
        {"margin-left", "-0.3em", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.property) + ": " + c.value);
        EXPECT_EQ(allowListRefusal(c.property, c.value, kLink).empty(), c.onLink);
        EXPECT_EQ(allowListRefusal(c.property, c.value, kNoLink).empty(), c.onParagraph);
    }
}

TEST(StyleAllowList, allowListRefusal_saysWhy) {
    EXPECT_EQ(allowListRefusal("position", "fixed", kNoLink), "it could place its element over the page");
    EXPECT_EQ(allowListRefusal("Z-INDEX", "1", kNoLink), "it could place its element over the page");
    EXPECT_EQ(allowListRefusal("width", "10px", kLink), "it could place its element over the page");
    EXPECT_EQ(allowListRefusal("cursor", "pointer", kNoLink), "it is no style of text in its own place");
}

} // namespace
