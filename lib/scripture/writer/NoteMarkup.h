#pragma once

#include <string>
#include <string_view>

namespace vellumry::notes {

// The text without its notes of one kind, found as the note expressions of
// the text writer find them: a backslash, `marker` or `endMarker` (tried in
// that order), a space or no-break space, a caller (characters other than
// white space) and a space or no-break space, then everything up to the
// first closing backslash, marker and "*". An opening without its closing
// is kept as text. One pass over the text, without a regular expression.
std::string removeNotes(std::string_view text, std::string_view marker, std::string_view endMarker);

// A note's text (after its caller) with the notes written inside it read as
// its own text, so that a cross-reference inside a footnote keeps its words:
// each inner note loses its opening marker and caller, and its closing
// marker becomes `closing`, which goes back to the outer note's own text.
std::string withInnerNotesAsText(std::string_view note, std::string_view closing);

} // namespace vellumry::notes
