#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellumry {

// The text with every note opening written the one way the page writers
// read it, "\f + \ft note\f*": files also have more blanks round the caller
// ("\f  +  \ft note\f*") and a caller run into the first marker of the note
// ("\f +\fr 1:4 \ft note\f*"), which would show the caller and the markers
// as text. None when every opening is written that way already (most texts),
// so that nothing is copied. A note without a caller ("\f \ft note\f*") is
// left as it is.
std::optional<std::string> tidyNoteOpenings(std::string_view text);

} // namespace vellumry
