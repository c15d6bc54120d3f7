#include "common/config/style/CssTokenizer.h"

#include "common/utils/TextHelpers.h"
#include "common/utils/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

namespace vellumry::css {

namespace {

constexpr bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A NUL byte reads as U+FFFD, which CSS takes as a name character.
constexpr bool isNameStart(char c) {
    return isAsciiLetter(c) || c == '_' || static_cast<unsigned char>(c) >= 0x80 || c == '\0';
}

constexpr bool isNameCharacter(char c) {
    return isNameStart(c) || isDigit(c) || c == '-';
}

// Characters that no unquoted url() may hold. NUL is not one of them: it
// reads as U+FFFD.
constexpr bool isNonPrintable(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 0x01 && byte <= 0x08) || byte == 0x0B || (byte >= 0x0E && byte <= 0x1F) || byte == 0x7F;
}

} // namespace

bool Token::opensBlock() const {
    return type == TokenType::OpenParen || type == TokenType::OpenSquare || type == TokenType::OpenCurly ||
           type == TokenType::Function;
}

TokenType Token::closer() const {
    switch (type) {
    case TokenType::OpenSquare:
        return TokenType::CloseSquare;
    case TokenType::OpenCurly:
        return TokenType::CloseCurly;
    default:
        return TokenType::CloseParen;
    }
}

void Tokenizer::appendNextCharacter(std::string& out) {
    const char c = mCss[mAt];
    if (c == '\0') {
        utf8::append(out, utf8::kReplacementCharacter);
        ++mAt;
    } else if (static_cast<unsigned char>(c) < 0x80) {
        out += c;
        ++mAt;
    } else {
        // Bytes that are no UTF-8, and surrogates, read as U+FFFD.
        utf8::append(out, utf8::next(mCss, mAt));
    }
}

bool Tokenizer::isEscape(std::size_t at) const {
    // A backslash at the very end escapes the end of the text (U+FFFD).
    return at < mCss.size() && mCss[at] == '\\' && (at + 1 >= mCss.size() || !isNewline(mCss[at + 1]));
}

bool Tokenizer::startsIdentifier(std::size_t at) const {
    if (at >= mCss.size()) {
        return false;
    }
    const char first = mCss[at];
    if (first == '-') {
        return at + 1 < mCss.size() && (isNameStart(mCss[at + 1]) || mCss[at + 1] == '-' || isEscape(at + 1));
    }
    return isNameStart(first) || isEscape(at);
}

bool Tokenizer::startsNumber(std::size_t at) const {
    const auto digitAt = [this](std::size_t i) { return i < mCss.size() && isDigit(mCss[i]); };
    if (at >= mCss.size()) {
        return false;
    }
    const char first = mCss[at];
    if (first == '+' || first == '-') {
        return digitAt(at + 1) || (at + 1 < mCss.size() && mCss[at + 1] == '.' && digitAt(at + 2));
    }
    if (first == '.') {
        return digitAt(at + 1);
    }
    return isDigit(first);
}

void Tokenizer::readEscape(std::string& out) {
    if (mAt >= mCss.size()) {
        utf8::append(out, utf8::kReplacementCharacter);
        mEscapedEnd = true;
        return;
    }
    if (text::hexDigitValue(mCss[mAt]) < 0) {
        appendNextCharacter(out);
        return;
    }
    std::uint32_t codePoint = 0;
    const std::size_t first = mAt;
    while (mAt < mCss.size() && mAt < first + 6 && text::hexDigitValue(mCss[mAt]) >= 0) {
        codePoint = codePoint * 16 + static_cast<std::uint32_t>(text::hexDigitValue(mCss[mAt]));
        ++mAt;
    }
    // One blank after the digits ends the escape and belongs to it.
    if (mAt < mCss.size() && isWhitespace(mCss[mAt])) {
        mAt += mCss.substr(mAt).starts_with("\r\n") ? 2U : 1U;
    }
    const bool valid = codePoint != 0 && codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
    utf8::append(out, valid ? static_cast<char32_t>(codePoint) : utf8::kReplacementCharacter);
}

std::string Tokenizer::readName() {
    std::string name;
    while (mAt < mCss.size()) {
        if (isNameCharacter(mCss[mAt])) {
            appendNextCharacter(name);
        } else if (isEscape(mAt)) {
            ++mAt;
            readEscape(name);
        } else {
            break;
        }
    }
    return name;
}

void Tokenizer::readString(Token& token, char quote) {
    ++mAt;
    token.type = TokenType::String;
    while (mAt < mCss.size()) {
        const char c = mCss[mAt];
        if (c == quote) {
            ++mAt;
            return;
        }
        if (isNewline(c)) {
            // The line break is not the string's: it is read next, as blank.
            token.type = TokenType::BadString;
            return;
        }
        if (c == '\\') {
            if (mAt + 1 >= mCss.size()) {
                ++mAt;
                mEscapedEnd = true;
            } else if (isNewline(mCss[mAt + 1])) {
                // An escaped line break continues the string on the next line.
                mAt += mCss.substr(mAt + 1).starts_with("\r\n") ? 3U : 2U;
            } else {
                ++mAt;
                readEscape(token.value);
            }
            continue;
        }
        appendNextCharacter(token.value);
    }
    token.cutOff = true;
}

void Tokenizer::readNumeric(Token& token) {
    bool negative = false;
    if (mCss[mAt] == '+' || mCss[mAt] == '-') {
        negative = mCss[mAt] == '-';
        ++mAt;
    }
    const std::size_t digits = mAt;
    while (mAt < mCss.size() && isDigit(mCss[mAt])) {
        ++mAt;
    }
    if (mAt + 1 < mCss.size() && mCss[mAt] == '.' && isDigit(mCss[mAt + 1])) {
        mAt += 2;
        while (mAt < mCss.size() && isDigit(mCss[mAt])) {
            ++mAt;
        }
    }
    if (mAt + 1 < mCss.size() && (mCss[mAt] == 'e' || mCss[mAt] == 'E')) {
        const std::size_t sign = mCss[mAt + 1] == '+' || mCss[mAt + 1] == '-' ? 1 : 0;
        if (mAt + 1 + sign < mCss.size() && isDigit(mCss[mAt + 1 + sign])) {
            mAt += 1 + sign;
            while (mAt < mCss.size() && isDigit(mCss[mAt])) {
                ++mAt;
            }
        }
    }
    double magnitude = 0;
    // from_chars reads no "+" and no number that begins with "." ("0.5" as ".5").
    std::string text = mCss[digits] == '.' ? "0" : "";
    text.append(mCss.substr(digits, mAt - digits));
    if (const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
        error != std::errc()) {
        magnitude = error == std::errc::result_out_of_range ? 1e300 : 0;
    }
    token.number = negative ? -magnitude : magnitude;
    if (startsIdentifier(mAt)) {
        token.type = TokenType::Dimension;
        token.value = readName();
    } else if (mAt < mCss.size() && mCss[mAt] == '%') {
        token.type = TokenType::Percentage;
        ++mAt;
    } else {
        token.type = TokenType::Number;
    }
}

void Tokenizer::readUrl(Token& token) {
    token.type = TokenType::Url;
    while (mAt < mCss.size() && isWhitespace(mCss[mAt])) {
        ++mAt;
    }
    const auto readRemnants = [this, &token] {
        token.type = TokenType::BadUrl;
        while (mAt < mCss.size()) {
            if (mCss[mAt] == ')') {
                ++mAt;
                return;
            }
            if (isEscape(mAt)) {
                ++mAt;
                std::string ignored;
                readEscape(ignored);
            } else {
                ++mAt;
            }
        }
        token.cutOff = true;
    };
    while (mAt < mCss.size()) {
        const char c = mCss[mAt];
        if (c == ')') {
            ++mAt;
            return;
        }
        if (isWhitespace(c)) {
            while (mAt < mCss.size() && isWhitespace(mCss[mAt])) {
                ++mAt;
            }
            if (mAt >= mCss.size() || mCss[mAt] == ')') {
                token.cutOff = mAt >= mCss.size();
                mAt = std::min(mAt + 1, mCss.size());
                return;
            }
            readRemnants();
            return;
        }
        if (c == '"' || c == '\'' || c == '(' || isNonPrintable(c)) {
            readRemnants();
            return;
        }
        if (c == '\\') {
            if (!isEscape(mAt)) {
                readRemnants();
                return;
            }
            ++mAt;
            readEscape(token.value);
            continue;
        }
        appendNextCharacter(token.value);
    }
    token.cutOff = true;
}

void Tokenizer::readIdentLike(Token& token) {
    token.value = readName();
    if (mAt >= mCss.size() || mCss[mAt] != '(') {
        token.type = TokenType::Ident;
        return;
    }
    ++mAt;
    if (!text::equalsIgnoreAsciiCase(token.value, "url")) {
        token.type = TokenType::Function;
        return;
    }
    // url( followed by a string is a function whose argument is that
    // string; otherwise the address runs unquoted up to ")".
    while (mAt + 1 < mCss.size() && isWhitespace(mCss[mAt]) && isWhitespace(mCss[mAt + 1])) {
        ++mAt;
    }
    const std::size_t first = mAt < mCss.size() && isWhitespace(mCss[mAt]) ? mAt + 1 : mAt;
    if (first < mCss.size() && (mCss[first] == '"' || mCss[first] == '\'')) {
        token.type = TokenType::Function;
        return;
    }
    token.value.clear();
    readUrl(token);
}

Token Tokenizer::next() {
    Token token;
    token.begin = mAt;
    mEscapedEnd = false;
    if (mAt >= mCss.size()) {
        token.end = mAt;
        return token;
    }
    const char c = mCss[mAt];
    const auto single = [&](TokenType type) {
        token.type = type;
        ++mAt;
    };
    if (c == '/' && mAt + 1 < mCss.size() && mCss[mAt + 1] == '*') {
        const std::size_t close = mCss.find("*/", mAt + 2);
        mAt = close == std::string_view::npos ? mCss.size() : close + 2;
        token.type = TokenType::Comment;
        token.cutOff = close == std::string_view::npos;
    } else if (isWhitespace(c)) {
        while (mAt < mCss.size() && isWhitespace(mCss[mAt])) {
            ++mAt;
        }
        token.type = TokenType::Whitespace;
    } else if (c == '"' || c == '\'') {
        readString(token, c);
    } else if (c == '#' && mAt + 1 < mCss.size() && (isNameCharacter(mCss[mAt + 1]) || isEscape(mAt + 1))) {
        token.type = TokenType::Hash;
        token.hashIsName = startsIdentifier(mAt + 1);
        ++mAt;
        token.value = readName();
    } else if (c == '(') {
        single(TokenType::OpenParen);
    } else if (c == ')') {
        single(TokenType::CloseParen);
    } else if (c == '[') {
        single(TokenType::OpenSquare);
    } else if (c == ']') {
        single(TokenType::CloseSquare);
    } else if (c == '{') {
        single(TokenType::OpenCurly);
    } else if (c == '}') {
        single(TokenType::CloseCurly);
    } else if (c == ',') {
        single(TokenType::Comma);
    } else if (c == ':') {
        single(TokenType::Colon);
    } else if (c == ';') {
        single(TokenType::Semicolon);
    } else if (startsNumber(mAt)) {
        readNumeric(token);
    } else if (c == '-' && mCss.substr(mAt).starts_with("-->")) {
        token.type = TokenType::Cdc;
        mAt += 3;
    } else if (c == '<' && mCss.substr(mAt).starts_with("<!--")) {
        token.type = TokenType::Cdo;
        mAt += 4;
    } else if (c == '@' && startsIdentifier(mAt + 1)) {
        token.type = TokenType::AtKeyword;
        ++mAt;
        token.value = readName();
    } else if (startsIdentifier(mAt)) {
        readIdentLike(token);
    } else {
        token.type = TokenType::Delim;
        if (static_cast<unsigned char>(c) >= 0x80) {
            utf8::append(token.value, utf8::next(mCss, mAt));
        } else {
            token.value = c;
            ++mAt;
        }
    }
    token.end = mAt;
    token.cutOff = token.cutOff || mEscapedEnd;
    return token;
}

Token skipBlock(Tokenizer& tokens, const Token& open) {
    std::vector<TokenType> closers{open.closer()};
    while (true) {
        Token token = tokens.next();
        if (token.is(TokenType::End) || (token.type == closers.back() && (closers.pop_back(), closers.empty()))) {
            return token;
        }
        if (token.opensBlock()) {
            closers.push_back(token.closer());
        }
    }
}

std::size_t findOutsideBlocks(std::string_view css, std::size_t from, std::initializer_list<TokenType> stops) {
    Tokenizer tokens(css, from);
    while (true) {
        const Token token = tokens.next();
        if (token.is(TokenType::End)) {
            return css.size();
        }
        if (std::find(stops.begin(), stops.end(), token.type) != stops.end()) {
            return token.begin;
        }
        if (token.opensBlock() && skipBlock(tokens, token).is(TokenType::End)) {
            return css.size();
        }
    }
}

} // namespace vellumry::css
