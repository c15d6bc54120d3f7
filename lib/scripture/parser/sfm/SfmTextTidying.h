#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellumry {

// The text of an element written the one way that the page writers, the
// search and the plain text read it:
// - the escapes "\\", "\|", "\/" and "\~", and a backslash that starts no
//   marker, as character references (`sfmEscapeReference`), which show the
//   character and are no markup;
// - a tab after a marker's name as a blank;
// - every note opening as "\f + \ft note\f*": files also have more blanks
//   round the caller ("\f  +  \ft note\f*") and a caller run into the first
//   marker of the note ("\f +\fr 1:4 \ft note\f*"), which would show the
//   caller and the markers as text. A note without a caller ("\f \ft
//   note\f*") is left as it is.
// What the quoted values of an attribute list hold is left as it is. None
// when the text is written that way already (most texts), so that nothing
// is copied.
std::optional<std::string> tidySfmText(std::string_view text);

} // namespace vellumry
