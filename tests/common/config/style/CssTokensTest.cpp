#include "common/config/style/CssTokens.h"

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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(vellumry::css::isSelector(c.text), c.accepted);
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
