#include "common/config/style/CssTokens.h"

#include "common/config/style/CssTokenizer.h"
#include "common/utils/Log.h"
#include "common/utils/TextHelpers.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace vellumry::css {

namespace {

// What a character of a property name or a plain colour may be, one bit
// for each (a table, as these checks run for every declaration of every page).
enum CharacterClass : unsigned char {
    kNameCharacter = 1,
    kColorCharacter = 2,
};

constexpr std::array<unsigned char, 256> kClasses = [] {
    std::array<unsigned char, 256> classes{};
    const auto mark = [&classes](std::string_view characters, unsigned char cls) {
        for (const char c : characters) {
            classes[static_cast<unsigned char>(c)] |= cls;
        }
    };
    mark("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", kNameCharacter | kColorCharacter);
    mark("-_", kNameCharacter);
    mark("#(),.% ", kColorCharacter);
    return classes;
}();

bool isIn(char c, CharacterClass cls) {
    return (kClasses[static_cast<unsigned char>(c)] & cls) != 0;
}

bool isControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

// Whether the text holds nothing that the page around it could read as its
// own: no control character but the tab, and no "<" (the page's markup
// reader knows no CSS strings).
bool holdsNoMarkupOrControl(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return (isControl(c) && c != '\t') || c == '<'; });
}

// What may stand outside strings and brackets in a selector.
bool isSelectorToken(const Token& token) {
    switch (token.type) {
    case TokenType::Ident:
    case TokenType::Hash:
    case TokenType::String:
    case TokenType::Number:
    case TokenType::Dimension:
    case TokenType::Whitespace:
    case TokenType::Colon:
    case TokenType::Comma:
        return true;
    case TokenType::Delim:
        return token.value.size() == 1 && std::string_view(".*>+~|=^$").find(token.value[0]) != std::string_view::npos;
    default:
        return false;
    }
}

// Whether every token of the text is whole and each bracket is closed by
// its own kind, with `accepts` saying which other tokens, and which
// opening brackets, may stand. `previous` is the token before each one, for
// those checks that look back.
template <typename Accepts>
bool readsAsTokens(std::string_view text, Accepts accepts) {
    std::vector<TokenType> closers;
    Tokenizer tokens(text);
    Token previous;
    while (true) {
        Token token = tokens.next();
        if (token.is(TokenType::End)) {
            return closers.empty();
        }
        if (token.cutOff) {
            return false;
        }
        const bool closes = token.is(TokenType::CloseParen) || token.is(TokenType::CloseSquare) ||
                            token.is(TokenType::CloseCurly);
        if (closes) {
            if (closers.empty() || token.type != closers.back()) {
                return false;
            }
            closers.pop_back();
        } else if (token.opensBlock()) {
            if (!accepts(token, previous)) {
                return false;
            }
            closers.push_back(token.closer());
        } else if (!accepts(token, previous)) {
            return false;
        }
        previous = std::move(token);
    }
}

} // namespace

std::vector<std::string> splitSelectorList(std::string_view list) {
    std::vector<std::string> selectors;
    const auto add = [&selectors](std::string_view piece) {
        if (const std::string_view trimmed = text::trimBlanks(piece); !trimmed.empty()) {
            selectors.emplace_back(trimmed);
        }
    };
    Tokenizer tokens(list);
    std::size_t start = 0;
    while (true) {
        const Token token = tokens.next();
        if (token.is(TokenType::End)) {
            break;
        }
        if (token.is(TokenType::Comma)) {
            add(list.substr(start, token.begin - start));
            start = token.end;
        } else if (token.opensBlock()) {
            skipBlock(tokens, token);
        }
    }
    add(list.substr(std::min(start, list.size())));
    return selectors;
}

bool isSelector(std::string_view text) {
    // The only brackets of a selector are its attribute tests and the
    // arguments of pseudo-classes (":not(", ":nth-child("): browsers drop a
    // rule with any other ("alert(1)"), and stricter CSS readers refuse the sheet.
    return text.find_first_not_of(" \t") != std::string_view::npos && holdsNoMarkupOrControl(text) &&
           readsAsTokens(text, [](const Token& token, const Token& previous) {
               return token.is(TokenType::OpenSquare) || (token.is(TokenType::Function) && previous.is(TokenType::Colon)) || isSelectorToken(token);
           });
}

bool isPropertyName(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && i < 2 && text[i] == '-') {
        ++i;
    }
    if (i >= text.size() || !isIn(text[i], kNameCharacter) || text[i] == '-' ||
        (i < 2 && text[i] >= '0' && text[i] <= '9')) {
        return false;
    }
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(),
                       [](char c) { return isIn(c, kNameCharacter); });
}

bool isValue(std::string_view text) {
    return holdsNoMarkupOrControl(text) && readsAsTokens(text, [](const Token& token, const Token&) {
               switch (token.type) {
               case TokenType::Comment:
               case TokenType::BadString:
               case TokenType::BadUrl:
               case TokenType::Cdo:
               case TokenType::Cdc:
               case TokenType::Semicolon:
               case TokenType::OpenCurly:
                   return false;
               default:
                   return true;
               }
           });
}

bool isUrlText(std::string_view text) {
    return !text.empty() && std::none_of(text.begin(), text.end(), [](char c) {
        return isControl(c) || std::string_view("'\"\\()<>").find(c) != std::string_view::npos;
    });
}

bool isPlainColor(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return isIn(c, kColorCharacter); });
}

std::string plainColor(std::string_view color, std::string_view what) {
    if (!isPlainColor(color)) {
        log::write("Colour refused, it is no plain CSS colour: " + std::string(what));
        return {};
    }
    return std::string(color);
}

} // namespace vellumry::css
