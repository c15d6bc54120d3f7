#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// CSS text read the way browsers read it (the tokenizer of CSS Syntax Level
// 3): every part of the program that reads CSS from an edition reads it
// through here, so that none of them can see a string, a comment, a bracket
// or a name where a browser sees something else.
namespace vellumry::css {

enum class TokenType {
    Ident,
    Function, // a name and its "(": the arguments follow as tokens of their own
    AtKeyword,
    Hash,
    String,
    BadString, // a string that a line break ends before its quote
    Url,       // an unquoted url(...), whole
    BadUrl,
    Delim,
    Number,
    Percentage,
    Dimension,
    Whitespace,
    Comment, // kept as a token of its own: it separates what stands either side of it
    Cdo,     // "<!--"
    Cdc,     // "-->"
    Colon,
    Semicolon,
    Comma,
    OpenSquare,
    CloseSquare,
    OpenParen,
    CloseParen,
    OpenCurly,
    CloseCurly,
    End,
};

struct Token {
    TokenType type = TokenType::End;
    // The bytes of the text it was read from.
    std::size_t begin = 0;
    std::size_t end = 0;
    // The name of an ident, function, at-keyword or hash, the text of a
    // string or url, or the unit of a dimension, with escapes resolved
    // ("u\72l" is "url"). The delimiter's character for a Delim.
    std::string value;
    // The number of a Number, Percentage or Dimension.
    double number = 0;
    // A Hash that reads as a name ("#main"), as an id selector needs.
    bool hashIsName = false;
    // A string, url or comment that the end of the text cut off before its
    // closing quote, bracket or "*/"; or a name or string that ends in a
    // backslash, which would escape whatever is written after it.
    bool cutOff = false;

    bool is(TokenType kind) const { return type == kind; }
    bool isDelim(char c) const { return type == TokenType::Delim && value.size() == 1 && value[0] == c; }
    // Whether it opens a block that a matching token closes: "(", "[", "{"
    // or a function.
    bool opensBlock() const;
    // The token type that closes the block it opens.
    TokenType closer() const;
};

// Reads the tokens of a CSS text one after another, from any place where a
// token starts. Line breaks are LF, CR, CR LF and FF, as browsers read them.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view css, std::size_t from = 0) : mCss(css), mAt(from) {}

    // The next token; End, again and again, once the text is read.
    Token next();
    // Where the next token starts.
    std::size_t position() const { return mAt; }

private:
    bool startsIdentifier(std::size_t at) const;
    bool startsNumber(std::size_t at) const;
    bool isEscape(std::size_t at) const;
    std::string readName();
    void readEscape(std::string& out);
    // Appends the character at the read position and moves past it: NUL,
    // a surrogate and bytes that are no UTF-8 as U+FFFD, as browsers read
    // CSS before they tokenize it.
    void appendNextCharacter(std::string& out);
    void readString(Token& token, char quote);
    void readNumeric(Token& token);
    void readIdentLike(Token& token);
    void readUrl(Token& token);

    std::string_view mCss;
    std::size_t mAt;
    // Whether the token being read escaped the end of the text.
    bool mEscapedEnd = false;
};

// Whether the byte ends a line in CSS (LF, CR or FF).
constexpr bool isNewline(char c) {
    return c == '\n' || c == '\r' || c == '\f';
}

// Whether the byte is CSS white space: a blank, a tab or a line end.
constexpr bool isWhitespace(char c) {
    return c == ' ' || c == '\t' || isNewline(c);
}

// Skips the block that `open` opens, whose tokens the tokenizer reads next:
// nested blocks are skipped whole, and a closing bracket of another kind
// than the block's is part of it, as CSS matches brackets. The answer is the
// token that closes it, or End when the text ends first.
Token skipBlock(Tokenizer& tokens, const Token& open);

// Where the first token of one of the given types stands in the text from
// `from` on, outside every block that opens after `from`; the text's size
// when none does.
std::size_t findOutsideBlocks(std::string_view css, std::size_t from, std::initializer_list<TokenType> stops);

} // namespace vellumry::css
