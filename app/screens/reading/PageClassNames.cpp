#include "app/screens/reading/PageClassNames.h"

#include "common/utils/TextHelpers.h"
#include "common/writer/HtmlTags.h"

namespace vellumry::reading {

namespace {

constexpr std::string_view kClassAttribute = "class";

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

std::size_t skipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && html::isHtmlSpace(text[at])) {
        ++at;
    }
    return at;
}

// The index of the quote that closes the string opened at `open`; the
// text's end when none does.
std::size_t stringEnd(std::string_view text, std::size_t open) {
    for (std::size_t at = open + 1; at < text.size(); ++at) {
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == text[open]) {
            return at;
        }
    }
    return text.size();
}

// The index of the "]" that closes the bracket opened at `open`.
std::size_t bracketEnd(std::string_view text, std::size_t open) {
    for (std::size_t at = open + 1; at < text.size(); ++at) {
        if (text[at] == '"' || text[at] == '\'') {
            at = stringEnd(text, at);
        } else if (text[at] == ']') {
            return at;
        }
    }
    return text.size();
}

// The classes the page's scripts give a verse: the selection's, and a
// highlighter pen's ("hlp" and its number).
bool givenByPageScripts(std::string_view name) {
    return name == "selected" || name.starts_with("hlp");
}

} // namespace

PageClassNames::PageClassNames(std::string_view html) {
    for (std::size_t at = 0; at + kClassAttribute.size() <= html.size(); ++at) {
        if (!text::equalsIgnoreAsciiCase(html.substr(at, kClassAttribute.size()), kClassAttribute)) {
            continue;
        }
        std::size_t value = skipBlanks(html, at + kClassAttribute.size());
        if (value >= html.size() || html[value] != '=') {
            continue;
        }
        value = skipBlanks(html, value + 1);
        const char quote = value < html.size() ? html[value] : '\0';
        const std::size_t end = quote == '"' || quote == '\'' ? html.find(quote, value + 1) : std::string_view::npos;
        const std::string_view names = end != std::string_view::npos ? html.substr(value + 1, end - value - 1) : "";
        // A value unquoted, unclosed or written with character references
        // is not read: every selector may then match.
        if (end == std::string_view::npos || names.find('&') != std::string_view::npos) {
            mAllRead = false;
            return;
        }
        for (std::size_t name = skipBlanks(names, 0); name < names.size();) {
            std::size_t nameEnd = name;
            while (nameEnd < names.size() && !html::isHtmlSpace(names[nameEnd])) {
                ++nameEnd;
            }
            mNames.emplace(names.substr(name, nameEnd - name));
            name = skipBlanks(names, nameEnd);
        }
        at = end;
    }
}

bool PageClassNames::has(std::string_view name) const {
    return mNames.contains(std::string(name)) || givenByPageScripts(name);
}

bool PageClassNames::mayMatch(std::string_view selector) const {
    if (!mAllRead) {
        return true;
    }
    // Each selector of a list on its own: the list may match when one may.
    bool thisOneMay = true;
    for (std::size_t at = 0; at < selector.size(); ++at) {
        const char c = selector[at];
        if (c == '(' || c == '\\') {
            return true;
        }
        if (c == '"' || c == '\'') {
            at = stringEnd(selector, at);
        } else if (c == '[') {
            at = bracketEnd(selector, at);
        } else if (c == ',') {
            if (thisOneMay) {
                return true;
            }
            thisOneMay = true;
        } else if (c == '.') {
            std::size_t end = at + 1;
            while (end < selector.size() && isNameCharacter(selector[end])) {
                ++end;
            }
            if (end > at + 1 && !has(selector.substr(at + 1, end - at - 1))) {
                thisOneMay = false;
            }
            at = end - 1;
        }
    }
    return thisOneMay;
}

} // namespace vellumry::reading
