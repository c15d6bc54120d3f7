#pragma once

#include <string_view>

class ALSMarker;
class ALSMarkers;

namespace vellumry {

// One SFM line cut into its marker, index and content. The views point into
// the line, which must outlive them.
struct SfmLineParts {
    // Without the backslash; empty when the line continues the element
    // before it (text, or an inline or end marker that starts the line).
    std::string_view marker = {};
    // The chapter, verse or page number after "c", "v" or "page".
    std::string_view index = {};
    std::string_view content = {};
    // The marker's definition; nullptr for a continuation or an unknown marker.
    const ALSMarker* definition = nullptr;

    bool isContinuation() const { return marker.empty(); }
};

// The line without the U+FEFF marks that start it: the byte-order mark of
// a file, of files joined one after another, or of a file saved with a mark
// on every line.
std::string_view withoutByteOrderMarks(std::string_view line);

// A blank or a tab separates the marker, its number and its text. A U+FEFF
// that starts the line (the byte-order mark of a file, or of one joined to
// another) is not part of it. A line that starts with an inline marker, a
// nested one ("\+w") or holds "*" in its marker continues the element
// before it with the whole line, so that notes and character styles written
// at the start of a line stay inside their verse or note; so does a line
// whose backslash starts no marker ("\\", an escaped backslash, or a
// backslash and a blank), which is text.
SfmLineParts splitSfmLine(std::string_view line, const ALSMarkers& markers);

} // namespace vellumry
