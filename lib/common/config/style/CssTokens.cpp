#include "common/config/style/CssTokens.h"

#include "common/utils/Log.h"

#include <algorithm>
#include <string>

namespace vellumry::css {

namespace {

bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

// Reads the text as a run of CSS tokens: strings must close, brackets nest
// and close, and each character outside a string must be one `allowed`
// accepts. Backslash escapes count as part of the name or string they stand in.
template <typename Allowed>
bool readsAsTokens(std::string_view text, Allowed allowed) {
    std::string closers;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isControl(c) && c != '\t') {
            return false;
        }
        if (c == '"' || c == '\'') {
            std::size_t j = i + 1;
            while (j < text.size() && text[j] != c) {
                if (isControl(text[j]) && text[j] != '\t') {
                    return false;
                }
                j += text[j] == '\\' ? 2U : 1U;
            }
            if (j >= text.size()) {
                return false;
            }
            i = j;
            continue;
        }
        if (c == '\\') {
            if (i + 1 >= text.size() || isControl(text[i + 1])) {
                return false;
            }
            ++i;
            continue;
        }
        if (c == '(' || c == '[') {
            closers += c == '(' ? ')' : ']';
            continue;
        }
        if (c == ')' || c == ']') {
            if (closers.empty() || closers.back() != c) {
                return false;
            }
            closers.pop_back();
            continue;
        }
        if (!allowed(c)) {
            return false;
        }
    }
    return closers.empty();
}

bool hasMarkupOrComment(std::string_view text) {
    return text.find('<') != std::string_view::npos || text.find("/*") != std::string_view::npos ||
           text.find("*/") != std::string_view::npos;
}

} // namespace

bool isSelector(std::string_view text) {
    if (text.find_first_not_of(" \t") == std::string_view::npos || hasMarkupOrComment(text)) {
        return false;
    }
    return readsAsTokens(text, [](char c) {
        return isAsciiAlnum(c) || static_cast<unsigned char>(c) >= 0x80 ||
               std::string_view(" \t-_.#:*,>+~=|^$").find(c) != std::string_view::npos;
    });
}

bool isPropertyName(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && i < 2 && text[i] == '-') {
        ++i;
    }
    if (i >= text.size() || !(isAsciiAlnum(text[i]) || text[i] == '_') || (i < 2 && text[i] >= '0' && text[i] <= '9')) {
        return false;
    }
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(),
                       [](char c) { return isAsciiAlnum(c) || c == '-' || c == '_'; });
}

bool isValue(std::string_view text) {
    if (hasMarkupOrComment(text)) {
        return false;
    }
    return readsAsTokens(text, [](char c) { return c != ';' && c != '{' && c != '}'; });
}

bool isUrlText(std::string_view text) {
    return !text.empty() && std::none_of(text.begin(), text.end(), [](char c) {
        return isControl(c) || std::string_view("'\"\\()<>").find(c) != std::string_view::npos;
    });
}

bool isPlainColor(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return isAsciiAlnum(c) || std::string_view("#(),.% ").find(c) != std::string_view::npos;
    });
}

std::string plainColor(std::string_view color, std::string_view what) {
    if (!isPlainColor(color)) {
        log::write("Colour refused, it is no plain CSS colour: " + std::string(what));
        return {};
    }
    return std::string(color);
}

} // namespace vellumry::css
