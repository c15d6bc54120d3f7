#include "common/config/style/CssTokens.h"

#include "common/utils/Log.h"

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

} // namespace

bool isSelector(std::string_view text) {
    return text.find_first_not_of(" \t") != std::string_view::npos && readsAsTokens(text, kSelectorCharacter);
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
