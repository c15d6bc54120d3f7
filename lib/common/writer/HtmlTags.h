#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading HTML as a browser reads it, for the code that rewrites the
// edition's markup before it reaches a page: start tags with their
// attributes, comments, character references.
namespace vellumry::html {

inline constexpr std::size_t npos = std::string_view::npos;

inline bool isAsciiAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
inline bool isHtmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
inline char toLowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string toLowerAscii(std::string_view text);

// Whether the text holds the lower-case prefix at `at`, ignoring ASCII case.
bool startsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view lowerPrefix);
// Where the lower-case needle first occurs from `from` on, ignoring ASCII
// case; npos when nowhere.
std::size_t findIgnoringCase(std::string_view text, std::string_view lowerNeedle, std::size_t from);

struct TagAttribute {
    std::string name;      // lower case
    std::size_t start = 0; // the white space before the name
    std::size_t end = 0;
    std::size_t valueStart = 0;
    std::size_t valueEnd = 0;
    bool hasValue = false;
};

struct StartTag {
    std::string name; // lower case
    std::vector<TagAttribute> attributes;
    std::size_t end = 0; // after the ">"
};

// Reads the start tag whose "<" is at `open`, as a browser does (quoted
// values may hold ">"); none when the text ends inside it.
std::optional<StartTag> readStartTag(std::string_view html, std::size_t open);

// The first attribute of that lower-case name; nullptr for none.
const TagAttribute* findAttribute(const StartTag& tag, std::string_view name);

// The attribute value as the browser reads it, character references
// resolved ("" without a value); none when it holds a named reference this
// reader does not know (only those that can spell an address are known).
std::optional<std::string> attributeValue(std::string_view html, const TagAttribute& attribute);
std::optional<std::string> decodeCharacterReferences(std::string_view value);

// Where the comment whose text starts at `from` (after "<!--") ends, after
// its closing "-->", as a browser reads it: "<!-->" and "<!--->" are whole
// empty comments, and "--!>" closes a comment too. npos when the text ends
// first.
std::size_t commentEnd(std::string_view html, std::size_t from);

// Where the raw text of an element that began before `from` ends: after its
// closing tag (the lower-case "</name"), or at the end of the text; the
// content ends at `*contentEnd`.
std::size_t endOfRawText(std::string_view html, std::size_t from, std::string_view lowerClosingTag,
                         std::size_t* contentEnd);

} // namespace vellumry::html
