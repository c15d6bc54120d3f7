#pragma once

#include <string>
#include <string_view>

namespace vellumry {

// What an SVG document is to a book that would carry it as a picture.
struct SvgReading {
    // A well-formed XML document whose root is an SVG element.
    bool isSvg = false;
    // Why a book does not carry it, in the words of a warning ("holds a
    // script"); empty when it holds no script and loads nothing.
    std::string refusal;

    bool isCarried() const { return isSvg && refusal.empty(); }
};

// Whether the bytes may be an SVG document: text that starts with markup.
bool startsLikeSvg(std::string_view start);

// Reads the document with the XML reader: a picture that a page shows must
// run nothing (no script, no event handler attribute, no foreign content)
// and load nothing from outside itself (every reference, whether by href,
// by url() or by a style sheet, is to a fragment of the document). Entity
// declarations and style sheet instructions are refused outright.
SvgReading readSvgPicture(std::string_view document);

} // namespace vellumry
