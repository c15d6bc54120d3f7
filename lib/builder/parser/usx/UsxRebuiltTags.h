#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vellumry {

// One XML tag inside a paragraph text of a USX book, as the USX reader
// rebuilt it: `<name a="1" >`, `<name a="1" />` or `</name>`.
struct UsxTag {
    enum class Kind { Open, Close, Empty };

    std::size_t start = 0; // offset of "<"
    std::size_t end = 0;   // offset just past ">"
    std::string_view name;
    Kind kind = Kind::Open;
    std::vector<std::pair<std::string_view, std::string_view>> attributes;
    // The index of the tag that closes this one, or that this one closes;
    // none for an empty tag and for a tag without a partner.
    std::optional<std::size_t> partner;

    // The value of the first attribute of that name.
    std::optional<std::string_view> attribute(std::string_view attributeName) const;
};

// The tags of the named elements in the text, in order, each open tag paired
// with the close tag that ends it (elements of the listed names nest; a close
// tag that does not end the innermost open element stays unpaired). Text that
// only looks like a tag is passed over.
std::vector<UsxTag> findUsxTags(std::string_view text, std::initializer_list<std::string_view> names);

// A paragraph text holds rebuilt tags and the book's own text side by side,
// so the text is kept escaped: "&", "<", ">" and the quotation mark as XML
// references. Text that reads like a tag (an escaped "<verse ...>" of the
// book's own) is then never taken for one. A character that SFM reads as
// markup (a backslash, a bar, a tilde, the slashes of "//") is kept as the
// reference of its SFM escape (`sfmEscapeReference`), so that it is told
// from the markers the conversion writes. Appends the escaped text.
void appendUsxText(std::string& contents, std::string_view text);
// The converted text as USFM writes it: each of the four XML references
// back to its character, and each SFM markup character as its escape
// ("\\", "\|", "\~", "\/").
std::string unescapeUsxText(std::string_view text);
// An attribute value of a rebuilt tag as USFM writes it between quotation
// marks: a quotation mark as \" and a backslash as \\, the two characters
// a quoted value escapes; "|", "=", "~" and "/" stand as they are. The rest
// stays escaped as the tag holds it.
std::string usfmAttributeValue(std::string_view value);

// A style that can follow a backslash as a USFM marker: letters, digits
// and hyphens ("s1", "qt-s", "zaln-e").
bool isUsfmMarkerName(std::string_view style);
// A verse number that USFM can write after "\v": one word, perhaps not a
// valid number ("2-"), which the USFM then says as the USX did.
bool isWritableVerseNumber(std::string_view number);
// A name that USFM writes as an attribute (name="value"): a letter or
// underscore, then letters, digits, hyphens and underscores ("x-occurrence").
bool isUsfmAttributeName(std::string_view name);

} // namespace vellumry
