/*
 * Reads pieces of HTML by byte offset, in place and without building a tree. readStartTag walks
 * one tag and records where its attributes and their values lie in the text; findAttribute picks
 * one of them, and attributeValue cuts its value out of the same text and passes it to
 * decodeCharacterReferences. The stored positions therefore hold only for the unchanged text that
 * was read. Text that ends too early gives none, npos or the end of the text, depending on the
 * function, and no state is kept between calls.
 */
#include "common/writer/HtmlTags.h"

// locals
#include "common/utils/TextHelpers.h"
#include "common/utils/Utf8.h"

// std
#include <algorithm>
#include <array>
#include <cstdint>

namespace vellumry::html {

namespace {

// The name stands without its "&" and ";" and is matched with its case, so "Tab" is known but
// "tab" is not.
struct NamedReference {
    std::string_view name;
    std::string_view text;
};

// The references that can spell the parts of an address; any other named
// reference makes the value unreadable, and so refused.
constexpr std::array kNamedReferences{
    NamedReference{"amp", "&"},   NamedReference{"lt", "<"},          NamedReference{"gt", ">"},
    NamedReference{"quot", "\""}, NamedReference{"apos", "'"},        NamedReference{"colon", ":"},
    NamedReference{"sol", "/"},   NamedReference{"bsol", "\\"},       NamedReference{"period", "."},
    NamedReference{"Tab", "\t"},  NamedReference{"NewLine", "\n"},    NamedReference{"num", "#"},
    NamedReference{"quest", "?"}, NamedReference{"percnt", "%"},      NamedReference{"lpar", "("},
    NamedReference{"rpar", ")"},  NamedReference{"nbsp", "\xC2\xA0"},
};

} // namespace

// Changes only A to Z, so the length, the offsets and the bytes of UTF-8 characters stay as they
// were.
std::string toLowerAscii(std::string_view text) {
    std::string lower(text);
    // The lambda selects the overload for a single char; the bare function name would be ambiguous
    // here.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return toLowerAscii(c); });
    return lower;
}

// The prefix itself is not lowered, so one holding an upper-case letter never matches.
bool startsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view lowerPrefix) {
    // The position is tested first, because size() - at would wrap round to a huge number if `at`
    // lay past the end.
    if (at > text.size() || text.size() - at < lowerPrefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
        if (toLowerAscii(text[at + i]) != lowerPrefix[i]) {
            return false;
        }
    }
    return true;
}

std::size_t findIgnoringCase(std::string_view text, std::string_view lowerNeedle, std::size_t from) {
    for (std::size_t at = from; at + lowerNeedle.size() <= text.size(); ++at) {
        if (startsWithIgnoringCase(text, at, lowerNeedle)) {
            return at;
        }
    }
    return npos;
}

// The caller must have found the "<"; it is skipped here without a look at it.
std::optional<StartTag> readStartTag(std::string_view html, std::size_t open) {
    StartTag tag;
    std::size_t i = open + 1;
    while (i < html.size() && !isHtmlSpace(html[i]) && html[i] != '/' && html[i] != '>') {
        ++i;
    }
    tag.name = toLowerAscii(html.substr(open + 1, i - open - 1));
    while (true) {
        // The attribute's range begins before its separators, so cutting out start to end also
        // takes the blanks or slashes in front. In `<a href="x" id=b>` the first attribute has
        // start 2, valueStart 9, valueEnd 10 and end 11, and the second starts at 11.
        const std::size_t before = i;
        while (i < html.size() && (isHtmlSpace(html[i]) || html[i] == '/')) {
            ++i;
        }
        if (i >= html.size()) {
            return std::nullopt;
        }
        if (html[i] == '>') {
            tag.end = i + 1;
            return tag;
        }
        TagAttribute attribute;
        attribute.start = before;
        const std::size_t nameStart = i;
        ++i; // a name may begin with "="
        while (i < html.size() && !isHtmlSpace(html[i]) && html[i] != '/' && html[i] != '>' && html[i] != '=') {
            ++i;
        }
        attribute.name = toLowerAscii(html.substr(nameStart, i - nameStart));
        // Looks ahead for "=" with a second index. When none follows, `i` stays right behind the
        // name, and the blanks go to the next attribute's range.
        std::size_t afterName = i;
        while (afterName < html.size() && isHtmlSpace(html[afterName])) {
            ++afterName;
        }
        if (afterName < html.size() && html[afterName] == '=') {
            i = afterName + 1;
            while (i < html.size() && isHtmlSpace(html[i])) {
                ++i;
            }
            if (i >= html.size()) {
                return std::nullopt;
            }
            attribute.hasValue = true;
            if (html[i] == '"' || html[i] == '\'') {
                const std::size_t close = html.find(html[i], i + 1);
                if (close == npos) {
                    return std::nullopt;
                }
                attribute.valueStart = i + 1;
                attribute.valueEnd = close;
                i = close + 1;
            } else {
                // Without quotes only white space or ">" ends the value, so a slash belongs to it:
                // `<a href=x/>` gives "x/".
                attribute.valueStart = i;
                while (i < html.size() && !isHtmlSpace(html[i]) && html[i] != '>') {
                    ++i;
                }
                attribute.valueEnd = i;
            }
        }
        attribute.end = i;
        tag.attributes.push_back(std::move(attribute));
    }
}

// A repeated attribute is kept in the list, but the first one counts, as in a browser. The pointer
// leads into the tag's vector and is valid only while that tag lives unchanged.
const TagAttribute* findAttribute(const StartTag& tag, std::string_view name) {
    const auto found = std::find_if(tag.attributes.begin(), tag.attributes.end(),
                                    [name](const TagAttribute& attribute) { return attribute.name == name; });
    return found == tag.attributes.end() ? nullptr : &*found;
}

std::optional<std::string> attributeValue(std::string_view html, const TagAttribute& attribute) {
    if (!attribute.hasValue) {
        return std::string();
    }
    return decodeCharacterReferences(html.substr(attribute.valueStart, attribute.valueEnd - attribute.valueStart));
}

// Goes through the value once and never rereads what it has decoded, so "&amp;lt;" becomes "&lt;"
// and not "<".
std::optional<std::string> decodeCharacterReferences(std::string_view value) {
    std::string decoded;
    decoded.reserve(value.size());
    std::size_t i = 0;
    while (i < value.size()) {
        if (value[i] != '&') {
            decoded += value[i++];
            continue;
        }
        if (i + 1 < value.size() && value[i + 1] == '#') {
            std::size_t j = i + 2;
            const bool hex = j < value.size() && (value[j] == 'x' || value[j] == 'X');
            if (hex) {
                ++j;
            }
            uint32_t codePoint = 0;
            const std::size_t digitsStart = j;
            while (j < value.size() && (hex ? text::hexDigitValue(value[j]) >= 0 : isAsciiDigit(value[j]))) {
                // Clamping to 0x110000, one past the last code point, keeps the next step (at most
                // 0x110000 * 16 + 15) within 32 bits however many digits follow. "&#x41;" runs
                // through 4 to 4 * 16 + 1 = 65, an "A".
                codePoint = std::min<uint32_t>(
                    codePoint * (hex ? 16 : 10) + static_cast<uint32_t>(text::hexDigitValue(value[j])), 0x110000);
                ++j;
            }
            // "&#" or "&#x" without a digit is plain text: the "&" is copied and reading goes on
            // behind it.
            if (j == digitsStart) {
                decoded += value[i++];
                continue;
            }
            // The ";" is optional after a number, so "&#58" is read as ":" too.
            if (j < value.size() && value[j] == ';') {
                ++j;
            }
            utf8::append(decoded, codePoint == 0 || codePoint > 0x10FFFF ? utf8::kReplacementCharacter
                                                                         : static_cast<char32_t>(codePoint));
            i = j;
            continue;
        }
        std::size_t j = i + 1;
        while (j < value.size() && (isAsciiAlpha(value[j]) || isAsciiDigit(value[j]))) {
            ++j;
        }
        if (j == i + 1 || j >= value.size() || value[j] != ';') {
            // Without its ";" no reference that matters here is read.
            decoded += value[i++];
            continue;
        }
        const std::string_view name = value.substr(i + 1, j - i - 1);
        const auto known = std::find_if(kNamedReferences.begin(), kNamedReferences.end(),
                                        [name](const NamedReference& reference) { return reference.name == name; });
        if (known == kNamedReferences.end()) {
            return std::nullopt;
        }
        decoded += known->text;
        i = j + 1;
    }
    return decoded;
}

std::size_t commentEnd(std::string_view html, std::size_t from) {
    const std::string_view text = html.substr(from);
    if (text.starts_with(">")) {
        return from + 1;
    }
    if (text.starts_with("->")) {
        return from + 2;
    }
    // Moves on by one dash at a time, since dashes may overlap: in "a--->" the pair at 1 is
    // followed by "->", and the pair at 2 closes the comment, which gives from + 5.
    for (std::size_t dashes = text.find("--"); dashes != npos; dashes = text.find("--", dashes + 1)) {
        const std::string_view after = text.substr(dashes + 2);
        if (after.starts_with(">")) {
            return from + dashes + 3;
        }
        if (after.starts_with("!>")) {
            return from + dashes + 4;
        }
    }
    return npos;
}

// For "a</style >b" read from 0 with "</style", the content ends at 1 and the result is 10, behind
// the ">".
std::size_t endOfRawText(std::string_view html, std::size_t from, std::string_view lowerClosingTag,
                         std::size_t* contentEnd) {
    const std::size_t close = findIgnoringCase(html, lowerClosingTag, from);
    if (close == npos) {
        *contentEnd = html.size();
        return html.size();
    }
    *contentEnd = close;
    // The closing tag may hold blanks before its ">". If that is missing, the rest of the text
    // counts as the tag, while the content still ends at its "<".
    const std::size_t gt = html.find('>', close);
    return gt == npos ? html.size() : gt + 1;
}

} // namespace vellumry::html
