#include "common/config/style/CssTokenizer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vellumry::css::Token;
using vellumry::css::Tokenizer;
using vellumry::css::TokenType;

// The tokens of the text, each as a short word: "ident:a", "fn:url",
// "\"text\"", "dim:12px", "ws" and so on; "!" after one that the end of the
// text cut off.
std::string tokensOf(std::string_view css) {
    std::string out;
    Tokenizer tokens(css);
    for (Token token = tokens.next(); !token.is(TokenType::End); token = tokens.next()) {
        std::string word;
        const auto number = [&token] {
            std::string text = std::to_string(token.number);
            text.erase(text.find_last_not_of('0') + 1);
            if (text.ends_with('.')) {
                text.pop_back();
            }
            return text;
        };
        switch (token.type) {
        case TokenType::Ident: word = "ident:" + token.value; break;
        case TokenType::Function: word = "fn:" + token.value; break;
        case TokenType::AtKeyword: word = "@" + token.value; break;
        case TokenType::Hash: word = (token.hashIsName ? "id:" : "hash:") + token.value; break;
        case TokenType::String: word = "\"" + token.value + "\""; break;
        case TokenType::BadString: word = "bad-string"; break;
        case TokenType::Url: word = "url:" + token.value; break;
        case TokenType::BadUrl: word = "bad-url"; break;
        case TokenType::Delim: word = "delim:" + token.value; break;
        case TokenType::Number: word = "num:" + number(); break;
        case TokenType::Percentage: word = "pct:" + number(); break;
        case TokenType::Dimension: word = "dim:" + number() + token.value; break;
        case TokenType::Whitespace: word = "ws"; break;
        case TokenType::Comment: word = "comment"; break;
        case TokenType::Cdo: word = "<!--"; break;
        case TokenType::Cdc: word = "-->"; break;
        case TokenType::Colon: word = ":"; break;
        case TokenType::Semicolon: word = ";"; break;
        case TokenType::Comma: word = ","; break;
        case TokenType::OpenSquare: word = "["; break;
        case TokenType::CloseSquare: word = "]"; break;
        case TokenType::OpenParen: word = "("; break;
        case TokenType::CloseParen: word = ")"; break;
        case TokenType::OpenCurly: word = "{"; break;
        case TokenType::CloseCurly: word = "}"; break;
        case TokenType::End: break;
        }
        out += (out.empty() ? "" : " ") + word + (token.cutOff ? "!" : "");
    }
    return out;
}

TEST(CssTokenizer, readsCssAsBrowsersDo) {
    struct Case {
        const char* css;
        const char* tokens;
    };
    const Case cases[] = {
        // Comments separate what stands either side, and hide what is in them.
        {"a/* x */b", "ident:a comment ident:b"},
        {"a /* don't */ b", "ident:a ws comment ws ident:b"},
        {"/* open", "comment!"},
        {"'a /* b */ c'", "\"a /* b */ c\""},
        // A line break ends a string before its quote (CR LF, CR and FF too);
        // an escaped one continues it.
        {"\"abc\ndef", "bad-string ws ident:def"},
        {"'a\r\nb'", "bad-string ws ident:b \"\"!"},
        {"'a\fb'", "bad-string ws ident:b \"\"!"},
        {"\"a\\\nb\"", "\"ab\""},
        {"\"a\\\r\nb\"", "\"ab\""},
        {"'open", "\"open\"!"},
        {"'a\\", "\"a\"!"},
        // Escapes in names and strings are the characters they stand for.
        {"col\\6f r", "ident:color"},
        {"col\\6F\r\nr", "ident:color"},
        {"\\31 0px", "ident:10px"},
        {"a\\,b", "ident:a,b"},
        {"'\\27'", "\"'\""},
        {"'\\0 '", "\"\xEF\xBF\xBD\""},
        {"'\\110000 '", "\"\xEF\xBF\xBD\""},
        {"\\\xE1\xBC\xB8", "ident:\xE1\xBC\xB8"},
        {"a\\", "ident:a\xEF\xBF\xBD!"},
        {"\\\n", "delim:\\ ws"},
        // url( unquoted is one token; with a string it is a function.
        {"url(a.png)", "url:a.png"},
        {"URL( a.png )", "url:a.png"},
        {"u\\72l(x.png)", "url:x.png"},
        {"\\75 rl(x)", "url:x"},
        {"url( \"a b\" )", "fn:url ws \"a b\" ws )"},
        {"url('x')", "fn:url \"x\" )"},
        {"url(a b)", "bad-url"},
        {"url(a\"b) c", "bad-url ws ident:c"},
        {"url(a(b)", "bad-url"},
        {"url(a\\)b)", "url:a)b"},
        {"url(a", "url:a!"},
        {"url(a ", "url:a!"},
        // Each kind of bracket is a token of its own.
        {"( [ { } ] )", "( ws [ ws { ws } ws ] ws )"},
        {"f(x)", "fn:f ident:x )"},
        // Numbers, hashes, at-rules, markup comments.
        {"12px 50% -0.5em +.5 1e3 2n+1", "dim:12px ws pct:50 ws dim:-0.5em ws num:0.5 ws num:1000 ws dim:2n num:1"},
        {"#main #1a #-", "id:main ws hash:1a ws hash:-"},
        {"@import 'x.css';", "@import ws \"x.css\" ;"},
        {"@\\69mport", "@import"},
        {"<!-- --> -x --y", "<!-- ws --> ws ident:-x ws ident:--y"},
        {"a:b;c,d", "ident:a : ident:b ; ident:c , ident:d"},
        {"! < >", "delim:! ws delim:< ws delim:>"},
        // A string cut by a line break does not hide the rule after it.
        {"font-family: \"x\n} p { background-image: url(https://x.example/a.png) }",
         "ident:font-family : ws bad-string ws } ws ident:p ws { ws ident:background-image : ws "
         "url:https://x.example/a.png ws }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.css);
        EXPECT_EQ(tokensOf(c.css), c.tokens);
    }
    // A NUL is read as U+FFFD.
    EXPECT_EQ(tokensOf(std::string_view("a\0b", 3)), "ident:a\xEF\xBF\xBD" "b");
}

// Before it reads tokens a browser reads every NUL and every surrogate (and
// every byte that is no UTF-8) as U+FFFD, printable: an address with one in
// it is an address still, which a page would load.
TEST(CssTokenizer, readsNulAndSurrogatesAsReplacementCharacters) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view css;
        const char* tokens;
    };
    const Case cases[] = {
        {"url(https://x.example/\0a.png)"sv, "url:https://x.example/\xEF\xBF\xBD" "a.png"},
        {"url(\0)"sv, "url:\xEF\xBF\xBD"},
        {"url(a\0)"sv, "url:a\xEF\xBF\xBD"},
        {"'a\0b'"sv, "\"a\xEF\xBF\xBD" "b\""},
        {"#a\0"sv, "id:a\xEF\xBF\xBD"},
        {"\0x"sv, "ident:\xEF\xBF\xBD" "x"},
        // U+D800 and U+DFFF written in UTF-8's form: each byte one U+FFFD.
        {"url(a\xED\xA0\x80.png)"sv, "url:a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD.png"},
        {"'\xED\xBF\xBF'"sv, "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"a\xED\xA0\x80"sv, "ident:a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        // A byte that starts no character, and a cut-off character.
        {"url(a\x80)"sv, "url:a\xEF\xBF\xBD"},
        {"'a\xE2\x82'"sv, "\"a\xEF\xBF\xBD\""},
        // Characters that are well formed stay as they are.
        {"url(\xF0\x9F\x98\x80.png)"sv, "url:\xF0\x9F\x98\x80.png"},
        // What is not printable still ends an unquoted address.
        {"url(a\x01" "b)"sv, "bad-url"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.css));
        EXPECT_EQ(tokensOf(c.css), c.tokens);
    }
}

TEST(CssTokenizer, tokensKnowWhereTheyStand) {
    Tokenizer tokens("a { b: 'c' }", 2);
    const Token open = tokens.next();
    EXPECT_TRUE(open.is(TokenType::OpenCurly));
    EXPECT_EQ(open.begin, 2U);
    EXPECT_EQ(open.end, 3U);
    tokens.next();
    tokens.next();
    tokens.next();
    tokens.next();
    const Token string = tokens.next();
    EXPECT_EQ(string.value, "c");
    EXPECT_EQ(string.begin, 7U);
    EXPECT_EQ(string.end, 10U);
}

// A block ends at the closer of its own kind: a closer of another kind
// inside it is part of it, and so is a whole block of another kind.
TEST(CssTokenizer, findOutsideBlocks_matchesEachKindOfBracketSeparately) {
    struct Case {
        const char* css;
        std::size_t found;
    };
    const std::initializer_list<TokenType> stops = {TokenType::Semicolon, TokenType::CloseCurly};
    const Case cases[] = {
        {"a: b; c", 4},
        {"a: f(x; y); c", 10},
        {"a: [ } ]; c", 8},
        {"a: ( } ) }", 9},
        {"a: { ; } ;", 9},
        {"a: ) ; b", 5},
        {"a: \"; }\" ;", 9},
        {"a: /* ; */ }", 11},
        {"a: 'x\n; b", 6},
        {"a: url(;) ;", 10},
        {"a: ( [ ) ] ;", 12},
        {"a: ( ;", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.css);
        EXPECT_EQ(vellumry::css::findOutsideBlocks(c.css, 0, stops), c.found);
    }
}

} // namespace
