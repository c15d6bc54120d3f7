#pragma once

#include <string>
#include <string_view>

namespace vellumry {

class WorkMeter;

// What an SVG document is to a book that would carry it as a picture.
struct SvgReading {
    // A well-formed XML document whose root is an SVG element.
    bool isSvg = false;
    // Why a book does not carry it, in the words of a warning ("holds a
    // script element"); empty when it runs nothing and loads nothing.
    std::string refusal;
    // The document as the book carries it, and as it was judged: as read,
    // but that its document type declaration loses the outside definition
    // (DTD) it names, which e-books may not name. Empty unless carried.
    std::string carried;
    // Whether `carried` lost an outside definition of the document type.
    bool droppedOutsideDefinition = false;
    // Whether `carried` holds the links of the document (`a` elements with
    // a reference, all to its own fragments) as plain groups: a book's
    // pages show a picture as an image, whose links no reading system
    // follows, and a link in a picture that is no page of the book makes
    // the book invalid.
    bool unlinked = false;

    bool isCarried() const { return isSvg && refusal.empty(); }
};

// Whether the bytes may be an SVG document: text that starts with markup.
bool startsLikeSvg(std::string_view start);

// Reads the document with the XML reader: a picture that a page shows must
// run nothing (no script, no event handler attribute, no foreign content)
// and load nothing from outside itself (every reference, whether by href,
// by url() or by a style sheet, is to a fragment of the document; a style
// element is judged on all its text, however comments and CDATA sections
// split it). It must be what e-books take: XML 1.0 in UTF-8, the elements of
// SVG 1.1, text alone in a style element, no entity declarations, no style
// sheet instruction.
// Its links within itself become `g` elements without their link
// attributes (`unlinked`), and it is judged again as so changed.
// The time it takes grows in step with the document; `meter` counts the CSS
// it reads.
SvgReading readSvgPicture(std::string document, WorkMeter* meter = nullptr);

} // namespace vellumry
