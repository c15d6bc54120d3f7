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
        // Read as CSS reads it: a comment, a string cut by a line end or
        // the end, a bracket closed by another kind, an escape at the end.
        {"a/**/b", false},
        {"[title='a\\'] p", false},
        {"[x=\"1\"), p", false},
        {"a:not(.x]", false},
        {"a.b\\", false},
        {"p.a\\,b", true},
        {"a:is(.x, [y=\")\"])", true},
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
        // Commas in comments and in brackets of any kind part nothing; a
        // bracket of another kind does not close one.
        {"a /* , */ b, c", {"a /* , */ b", "c"}},
        {":is(a, [x=\")\"]), b", {":is(a, [x=\")\"])", "b"}},
        {"f(b, c]), d", {"f(b, c])", "d"}},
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
        {"url(a b)", false},
        {"f(a]", false},
        {"a ) (", false},
        {"[ ( ] )", false},
        {"red\\", false},
        {"<!--", false},
        {"'a\\'b' x", true},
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
