#include "scripture/writer/ListPageTextStyles.h"

#include "common/config/color/ALCColorDef.h"
#include "common/config/color/ALCColorDefs.h"
#include "common/config/style/ALCStyleDeclaration.h"
#include "common/config/style/ALCStyleDeclarations.h"
#include "common/config/style/CssTokenizer.h"
#include "common/config/style/StyleAllowList.h"
#include "common/utils/Log.h"
#include "common/utils/TextCompare.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::listpage {

namespace {

using css::Token;
using css::Tokenizer;
using css::TokenType;

// How many colour names may stand for one another before a colour is found.
constexpr int kMostColorNameSteps = 8;

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(),
                       [word](std::string_view candidate) { return equalsIgnoreCase(word, candidate); });
}

Token nextSignificant(Tokenizer& tokens) {
    Token token = tokens.next();
    while (token.is(TokenType::Whitespace) || token.is(TokenType::Comment)) {
        token = tokens.next();
    }
    return token;
}

// The value's one token, when it is made of exactly one (blanks aside).
std::optional<Token> onlyToken(std::string_view value) {
    Tokenizer tokens(value);
    Token token = nextSignificant(tokens);
    if (token.is(TokenType::End) || token.cutOff || !nextSignificant(tokens).is(TokenType::End)) {
        return std::nullopt;
    }
    return token;
}

bool isOneKeyword(std::string_view value, std::initializer_list<std::string_view> keywords) {
    const std::optional<Token> token = onlyToken(value);
    return token && token->is(TokenType::Ident) && isOneOf(token->value, keywords);
}

bool isFontWeight(std::string_view value) {
    constexpr double kLightest = 1;
    constexpr double kHeaviest = 1000;
    const std::optional<Token> token = onlyToken(value);
    if (token && token->is(TokenType::Number)) {
        return token->number >= kLightest && token->number <= kHeaviest;
    }
    return isOneKeyword(value, {"normal", "bold", "bolder", "lighter"});
}

// A font size the page holds within fixed pixel bounds: one length or
// percentage, which may be relative to the parent's size.
std::optional<std::string> boundedFontSize(std::string_view value) {
    const std::optional<Token> token = onlyToken(value);
    if (!token) {
        return std::nullopt;
    }
    const bool length = token->is(TokenType::Dimension) &&
                        isOneOf(token->value, {"px", "pt", "pc", "in", "cm", "mm", "q", "em", "rem", "ex", "ch"});
    if ((!length && !token->is(TokenType::Percentage)) || token->number <= 0) {
        return std::nullopt;
    }
    const auto px = [](double pixels) { return std::to_string(static_cast<int>(pixels)) + "px"; };
    return "clamp(" + px(kSmallestTextPx) + ", " + std::string(value.substr(token->begin, token->end - token->begin)) +
           ", " + px(kLargestTextPx) + ")";
}

// The colour that the name stands for in the theme, followed through names
// that stand for other names; the value itself when it is no colour's name.
std::string themeColor(std::string_view value, const ALCColorDefs& colorDefs, std::string_view colorTheme) {
    std::string color(value);
    for (int step = 0; step < kMostColorNameSteps; ++step) {
        const ALCColorDef* named = colorDefs.getFromName(color);
        if (named == nullptr) {
            break;
        }
        std::string next = named->getColorString(colorTheme);
        if (next == color) {
            break;
        }
        color = std::move(next);
    }
    return color;
}

bool isFullAlpha(const Token& alpha) {
    constexpr double kWhole = 1;
    constexpr double kWholePercent = 100;
    return (alpha.is(TokenType::Number) && alpha.number >= kWhole) ||
           (alpha.is(TokenType::Percentage) && alpha.number >= kWholePercent);
}

// Whether a plain colour covers what is behind it: no "transparent", no
// "#" value or colour function whose alpha is below one.
bool isOpaque(std::string_view color) {
    Tokenizer tokens(color);
    const Token first = nextSignificant(tokens);
    switch (first.type) {
    case TokenType::Ident:
        return !equalsIgnoreCase(first.value, "transparent");
    case TokenType::Hash: {
        const std::size_t digits = first.value.size();
        if (digits == 4 || digits == 8) {
            const std::string_view alpha = std::string_view(first.value).substr(digits == 4 ? 3 : 6);
            return std::all_of(alpha.begin(), alpha.end(), [](char c) { return c == 'f' || c == 'F'; });
        }
        return digits == 3 || digits == 6;
    }
    case TokenType::Function: {
        // The fourth value, or the one after "/", is the alpha.
        std::vector<Token> values;
        bool slash = false;
        for (Token token = nextSignificant(tokens); !token.is(TokenType::End) && !token.is(TokenType::CloseParen);
             token = nextSignificant(tokens)) {
            if (token.isDelim('/')) {
                slash = true;
            } else if (token.is(TokenType::Number) || token.is(TokenType::Percentage) ||
                       token.is(TokenType::Dimension)) {
                values.push_back(token);
            } else if (!token.is(TokenType::Comma)) {
                return false;
            }
        }
        if (values.size() <= 3 && !slash) {
            return true;
        }
        return values.size() == 4 && isFullAlpha(values.back());
    }
    default:
        return false;
    }
}

// The declaration as the list page writes it, or none when it does not
// only style text or its value does not pass.
std::optional<std::string> textDeclaration(const ALCStyleDeclaration& declaration, const ALCColorDefs& colorDefs,
                                           std::string_view colorTheme, bool& refused) {
    const std::string& property = declaration.getProperty();
    // The program's own rules outweigh the edition's.
    const std::string_view value = css::withoutImportant(declaration.getValue());
    const auto checked = [&](std::string_view written) -> std::optional<std::string> {
        if (!ALCStyleDeclaration::refusalOf(property, written, css::StyleReach::Link).empty()) {
            refused = true;
            return std::nullopt;
        }
        return std::string(written);
    };
    if (equalsIgnoreCase(property, "font-family")) {
        return checked(value);
    }
    // The ground behind the text (a highlighter pen's colour) paints only
    // the element's own box, so it hides nothing the text colour could not.
    if (equalsIgnoreCase(property, "color") || equalsIgnoreCase(property, "background-color")) {
        const std::string color = themeColor(value, colorDefs, colorTheme);
        if (!isOpaque(color)) {
            refused = true;
            return std::nullopt;
        }
        return checked(color);
    }
    if (equalsIgnoreCase(property, "font-size")) {
        // The clamp below bounds the size in px, nested or not, so the
        // size is judged as on text that holds no link.
        if (!ALCStyleDeclaration::refusalOf(property, value, css::StyleReach::NoLink).empty()) {
            refused = true;
            return std::nullopt;
        }
        std::optional<std::string> bounded = boundedFontSize(value);
        refused = refused || !bounded;
        return bounded;
    }
    bool passes = false;
    if (equalsIgnoreCase(property, "font-weight")) {
        passes = isFontWeight(value);
    } else if (equalsIgnoreCase(property, "font-style")) {
        passes = isOneKeyword(value, {"normal", "italic", "oblique"});
    } else if (equalsIgnoreCase(property, "text-align")) {
        passes = isOneKeyword(value, {"left", "right", "center", "justify", "start", "end"});
    } else if (equalsIgnoreCase(property, "direction")) {
        passes = isOneKeyword(value, {"ltr", "rtl"});
    } else {
        // Not text styling: left out as a matter of course.
        return std::nullopt;
    }
    if (!passes) {
        refused = true;
        return std::nullopt;
    }
    return checked(value);
}

} // namespace

bool namesPseudoClassOrElement(std::string_view selectors) {
    // Every pseudo-class and pseudo-element begins with a colon outside a
    // string.
    Tokenizer tokens(selectors);
    for (Token token = tokens.next(); !token.is(TokenType::End); token = tokens.next()) {
        if (token.is(TokenType::Colon)) {
            return true;
        }
    }
    return false;
}

std::string textDeclarations(const ALCStyleDeclarations& declarations, const ALCColorDefs& colorDefs,
                             std::string_view colorTheme) {
    std::string written;
    for (const ALCStyleDeclaration& declaration : declarations) {
        bool refused = false;
        const std::optional<std::string> value = textDeclaration(declaration, colorDefs, colorTheme, refused);
        if (refused) {
            log::write("Style declaration left out of the list pages, its value is not for them: " +
                       declaration.getProperty());
        }
        if (!value) {
            continue;
        }
        written += declaration.getProperty();
        written += ": ";
        written += *value;
        written += "; ";
    }
    return written;
}

} // namespace vellumry::listpage
