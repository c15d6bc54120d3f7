#pragma once

#include "common/xml/XmlAttributes.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace vellumry {
class Regex;
}

// Recognises simple markup tags inside ordinary text (inline markup in
// chapter text, phrase texts, HTML fragments) that is not read as a document.
class ALCXmlUtils {
public:
    ALCXmlUtils() = delete;

    static std::string readXmlTag(std::string_view text) { return readXmlTag(text, 0); }
    // The first tag that begins at or after byte offset `start`: from its "<"
    // up to and including the next ">". A ">" met before any "<" gives ">";
    // "" when no tag is complete.
    static std::string readXmlTag(std::string_view text, std::size_t start);

    // True when the text is not blank and is one whole opening, closing or
    // self-closing tag with a lower-case name and double-quoted attributes.
    static bool isValidXmlTag(std::string_view text);

    // Group 1 is the tag name. Attribute values are matched greedily, so one
    // match may run from one tag's "<" to a later tag's ">".
    static const vellumry::Regex& getValidXmlTagPattern();

    // Every name="value" pair of the text, in order; values are not decoded.
    static vellumry::XmlAttributes getXmlAttributesFromString(std::string_view text);

    static std::string removeXmlTags(std::string_view text);
};
