#include "common/config/style/CssTokens.h"

#include "common/utils/Log.h"
#include "common/utils/TextHelpers.h"
#include "common/writer/HtmlTags.h"

#include <algorithm>
#include <array>
#include <string>

namespace vellumry::css {

namespace {

// What a character may be outside a string, one bit for each part of CSS
// (a table, as these checks run for every declaration of every page).
enum CharacterClass : unsigned char {
    kSelectorCharacter = 1,
    kValueCharacter = 2,
    kNameCharacter = 4,
    kColorCharacter = 8,
};

constexpr std::array<unsigned char, 256> kClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (int c = 0x20; c < 0x7F; ++c) {
        classes[static_cast<std::size_t>(c)] |= kValueCharacter;
    }
    for (int c = 0x80; c < 0x100; ++c) {
        classes[static_cast<std::size_t>(c)] |= kValueCharacter | kSelectorCharacter;
    }
    const auto mark = [&classes](std::string_view characters, unsigned char cls) {
        for (const char c : characters) {
            classes[static_cast<unsigned char>(c)] |= cls;
        }
    };
    const std::string_view alnum = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    mark(alnum, kSelectorCharacter | kNameCharacter | kColorCharacter);
    mark(" \t-_.#:*,>+~=|^$", kSelectorCharacter);
    mark("-_", kNameCharacter);
    mark("#(),.% ", kColorCharacter);
    mark("\t", kValueCharacter);
    // Never outside a string: what ends a declaration, a rule or markup.
    for (const char c : std::string_view(";{}<")) {
        classes[static_cast<unsigned char>(c)] &= static_cast<unsigned char>(~kValueCharacter);
    }
    return classes;
}();

bool isIn(char c, CharacterClass cls) {
    return (kClasses[static_cast<unsigned char>(c)] & cls) != 0;
}

bool isControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

// Reads the text as a run of CSS tokens: strings must close on the line,
// brackets nest and close, no comment opens or closes and no "<" stands
// anywhere (not even in a string: the page's markup reader knows no CSS), and
// each character outside a string must be of the class given. Backslash
// escapes count as part of the name or string they stand in.
bool readsAsTokens(std::string_view text, CharacterClass allowed) {
    char closers[16];
    std::size_t open = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((isControl(c) && c != '\t') || c == '<' || (c == '/' && i + 1 < text.size() && text[i + 1] == '*') ||
            (c == '*' && i + 1 < text.size() && text[i + 1] == '/')) {
            return false;
        }
        if (c == '"' || c == '\'') {
            std::size_t j = i + 1;
            while (j < text.size() && text[j] != c) {
                if ((isControl(text[j]) && text[j] != '\t') || text[j] == '<') {
                    return false;
                }
                if (text[j] == '\\') {
                    if (j + 1 >= text.size() || isControl(text[j + 1]) || text[j + 1] == '<') {
                        return false;
                    }
                    ++j;
                }
                ++j;
            }
            if (j >= text.size()) {
                return false;
            }
            i = j;
            continue;
        }
        if (c == '\\') {
            if (i + 1 >= text.size() || isControl(text[i + 1]) || text[i + 1] == '<') {
                return false;
            }
            ++i;
            continue;
        }
        if (c == '(' || c == '[') {
            if (open == sizeof closers) {
                return false;
            }
            closers[open++] = c == '(' ? ')' : ']';
            continue;
        }
        if (c == ')' || c == ']') {
            if (open == 0 || closers[open - 1] != c) {
                return false;
            }
            --open;
            continue;
        }
        if (!isIn(c, allowed)) {
            return false;
        }
    }
    return open == 0;
}

// The property's name without a vendor prefix, in lower case.
std::string standardPropertyName(std::string_view property) {
    std::string name = html::toLowerAscii(text::trimBlanks(property));
    for (const std::string_view prefix : {"-webkit-", "-moz-", "-ms-", "-o-"}) {
        if (std::string_view(name).starts_with(prefix)) {
            return name.substr(prefix.size());
        }
    }
    return name;
}

// The value in lower case without its "!important" and blanks around it.
std::string plainValue(std::string_view value) {
    std::string plain = html::toLowerAscii(text::trimBlanks(value));
    if (const std::size_t bang = plain.rfind('!');
        bang != std::string::npos && text::trimBlanks(std::string_view(plain).substr(bang + 1)) == "important") {
        plain.resize(bang);
    }
    return std::string(text::trimBlanks(plain));
}

// An offset no larger than a raised or lowered mark needs: "auto", 0, or
// a length of at most 1em (ex, ch, rem, lh alike) or 16px ("-0.4em").
bool isSmallOffset(std::string_view offset) {
    if (offset == "auto") {
        return true;
    }
    std::size_t i = 0;
    if (i < offset.size() && (offset[i] == '-' || offset[i] == '+')) {
        ++i;
    }
    double magnitude = 0;
    double scale = 0;
    bool digits = false;
    for (; i < offset.size(); ++i) {
        const char c = offset[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            if (scale == 0) {
                magnitude = magnitude * 10 + (c - '0');
            } else {
                magnitude += (c - '0') * scale;
                scale /= 10;
            }
        } else if (c == '.' && scale == 0) {
            scale = 0.1;
        } else {
            break;
        }
        if (magnitude > 1000) {
            return false;
        }
    }
    if (!digits) {
        return false;
    }
    const std::string_view unit = offset.substr(i);
    if (unit.empty()) {
        return magnitude == 0;
    }
    if (unit == "px") {
        return magnitude <= 16;
    }
    return (unit == "em" || unit == "ex" || unit == "ch" || unit == "rem" || unit == "lh") && magnitude <= 1;
}

bool isOffsetProperty(std::string_view name) {
    return name == "top" || name == "right" || name == "bottom" || name == "left" || name.starts_with("inset");
}

// Properties that move, turn or grow the element wherever its box is.
bool isTransformProperty(std::string_view name) {
    return name.starts_with("transform") || name == "translate" || name == "rotate" || name == "scale" ||
           name == "offset" || name.starts_with("offset-") || name.starts_with("motion");
}

} // namespace

std::vector<std::string> splitSelectorList(std::string_view list) {
    std::vector<std::string> selectors;
    const auto add = [&selectors](std::string_view piece) {
        if (const std::string_view trimmed = text::trimBlanks(piece); !trimmed.empty()) {
            selectors.emplace_back(trimmed);
        }
    };
    std::size_t depth = 0;
    char quote = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const char c = list[i];
        if (c == '\\') {
            ++i; // an escaped character is part of its name or string
        } else if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(' || c == '[') {
            ++depth;
        } else if ((c == ')' || c == ']') && depth > 0) {
            --depth;
        } else if (c == ',' && depth == 0) {
            add(list.substr(start, i - start));
            start = i + 1;
        }
    }
    add(list.substr(std::min(start, list.size())));
    return selectors;
}

bool placesOverPage(std::string_view property, std::string_view value) {
    const std::string name = standardPropertyName(property);
    const std::string plain = plainValue(value);
    if (name == "position") {
        return plain != "static" && plain != "relative";
    }
    if (name == "z-index") {
        return true;
    }
    if (isOffsetProperty(name)) {
        std::size_t at = 0;
        bool any = false;
        while (at < plain.size()) {
            const std::size_t end = std::min(plain.find(' ', at), plain.size());
            if (end > at) {
                any = true;
                if (!isSmallOffset(std::string_view(plain).substr(at, end - at))) {
                    return true;
                }
            }
            at = end + 1;
        }
        return !any;
    }
    if (isTransformProperty(name)) {
        return plain != "none";
    }
    return false;
}

// Whether every "(" outside strings opens the argument of a pseudo-class
// (":not(", ":nth-child("): the only brackets a selector has. Browsers drop a
// rule with any other ("alert(1)"), and stricter CSS readers refuse the sheet.
bool bracketsArePseudoClassArguments(std::string_view text) {
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            if (c == '\\') {
                ++i;
            } else if (c == quote) {
                quote = 0;
            }
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c != '(') {
            continue;
        }
        std::size_t start = i;
        while (start > 0 && isIn(text[start - 1], kNameCharacter)) {
            --start;
        }
        if (start == i || start == 0 || text[start - 1] != ':') {
            return false;
        }
    }
    return true;
}

bool isSelector(std::string_view text) {
    return text.find_first_not_of(" \t") != std::string_view::npos && readsAsTokens(text, kSelectorCharacter) &&
           bracketsArePseudoClassArguments(text);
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
    return readsAsTokens(text, kValueCharacter);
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
