#include "common/config/style/CssTokens.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* text;
    bool accepted;
};

TEST(CssTokens, isSelector_acceptsSelectorsAndRefusesWhatEndsTheRule) {
    const Case cases[] = {
        {"body", true},
        {"div.c", true},
        {"span.wj", true},
        {"a:link, a:visited", true},
        {"p > span + i ~ b", true},
        {"[dir=\"rtl\"] div.verse-by-verse-1", true},
        {"div:not(.selected)", true},
        {"li:nth-child(2n+1), p:is(.a, :not(.b))", true},
        {"#content", true},
        {"*", true},
        {"p.\xE1\xBC\xB8", true}, // a class name in Greek
        {"", false},
        {"  ", false},
        {"p { color: red } body", false},
        {"p;", false},
        {"</style><script>alert(1)</script>", false},
        {"div /* comment */", false},
        {"[lang=\"he]", false},
        {"div:not(.x", false},
        {"p\nspan", false},
        {"@import 'x.css'", false},
        // Brackets that open no pseudo-class's argument.
        {"alert(1)", false},
        {"p (x)", false},
        {"div:(x)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(vellumry::css::isSelector(c.text), c.accepted);
    }
}

// Commas split a list only between selectors: not inside a string, an
// attribute test or a function's brackets.
TEST(CssTokens, splitSelectorList_splitsAtCommasBetweenSelectorsOnly) {
    struct SplitCase {
        const char* list;
        std::vector<std::string> selectors;
    };
    const SplitCase cases[] = {
        {"span.wj", {"span.wj"}},
        {"a:link, a:visited ,td", {"a:link", "a:visited", "td"}},
        {"span.x[title=\"a,b\"], p", {"span.x[title=\"a,b\"]", "p"}},
        {"body:not([x='1 ,']), [y=\" { background-image: url(http://x/) } ,\"]",
         {"body:not([x='1 ,'])", "[y=\" { background-image: url(http://x/) } ,\"]"}},
        {":is(h1, h2) > span, div", {":is(h1, h2) > span", "div"}},
        {"p.a\\,b, i", {"p.a\\,b", "i"}},
        {" , a,, ", {"a"}},
        {"", {}},
        // Left open, the rest is one piece, which is no selector.
        {"a[x=\"1, b", {"a[x=\"1, b"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(vellumry::css::splitSelectorList(c.list), c.selectors);
    }
}

// Declarations that could lift an element over the page, and those that
// keep it in the text: a raised verse number, a drop cap, a colour.
TEST(CssTokens, placesOverPage_findsWhatLiftsAnElementOverThePage) {
    struct PlaceCase {
        const char* property;
        const char* value;
        bool places;
    };
    const PlaceCase cases[] = {
        {"position", "fixed", true},
        {"POSITION", "Absolute", true},
        {"position", "sticky", true},
        {"position", "-webkit-sticky", true},
        {"position", "var(--p)", true},
        {"position", "fixed !important", true},
        {"position", "relative", false},
        {"position", "static !important", false},
        {"top", "-0.4em", false},
        {"bottom", "0", false},
        {"left", "auto", false},
        {"right", "12px", false},
        {"top", "-1000px", true},
        {"top", "50%", true},
        {"left", "2em", true},
        {"inset", "0 0 0 0", false},
        {"inset", "0 -200px", true},
        {"inset-inline-start", "100vw", true},
        {"z-index", "99", true},
        {"z-index", "auto", true},
        {"transform", "scale(50)", true},
        {"-webkit-transform", "translate(-50%, -50%)", true},
        {"transform", "none", false},
        {"translate", "100vw", true},
        {"scale", "40", true},
        {"rotate", "45deg", true},
        {"offset-path", "path('M 0 0 L 500 500')", true},
        {"text-transform", "uppercase", false},
        {"float", "left", false},
        {"margin-top", "-1000px", false},
        {"color", "red", false},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(std::string(c.property) + ": " + c.value);
        EXPECT_EQ(vellumry::css::placesOverPage(c.property, c.value), c.places);
    }
}

TEST(CssTokens, isPropertyName_acceptsNamesOnly) {
    const Case cases[] = {
        {"color", true},      {"font-family", true}, {"-webkit-tap-highlight-color", true},
        {"--accent", true},   {"", false},           {"1st", false},
        {"color:red", false}, {"x}body{y", false},   {"font family", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(vellumry::css::isPropertyName(c.text), c.accepted);
    }
}

TEST(CssTokens, isValue_acceptsValuesAndRefusesWhatEndsTheDeclaration) {
    const Case cases[] = {
        {"#c00000", true},
        {"16px", true},
        {"\"Charis SIL\", serif", true},
        {"'\\201C'", true},
        {"'a;b'", true}, // a separator inside a string is text
        {"rgba(0, 0, 0, 0.5) !important", true},
        {"url('fonts/x.woff') format('woff')", true},
        {"0 5px 5px -5px #CCC", true},
        {"", true},
        {"red; background: url(https://x/)", false},
        {"red } body { color: blue", false},
        {"red</style><script>alert(1)</script>", false},
        {"'</style>'", false},
        {"'open string", false},
        {"calc(1px + (2px)", false},
        {"red /* x */", false},
        {"'a\\", false},
        {"red\nblue", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(vellumry::css::isValue(c.text), c.accepted);
    }
}

TEST(CssTokens, isUrlText_acceptsPlainFileNames) {
    const Case cases[] = {
        {"CharisSIL-R.woff2", true},
        {"fonts/a b.ttf", true},
        {"", false},
        {"x.ttf') } body { x: url('y", false},
        {"a\"b", false},
        {"a\\b", false},
        {"a\nb", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(vellumry::css::isUrlText(c.text), c.accepted);
    }
}

} // namespace
