#pragma once

#include <string>
#include <string_view>

namespace vellumry {

// Equality of two texts ignoring case, code point by code point with Unicode
// simple case folding ('É' equals 'é', "CONTENTS.XML" equals "contents.xml").
// Neither text is trimmed or normalised.
bool equalsIgnoreCase(std::string_view a, std::string_view b);

// Orders two texts ignoring case: negative, zero or positive as `a` comes
// before, with or after `b`, comparing case-folded code points one by one
// (a text that is the start of the other comes first).
int compareIgnoreCase(std::string_view a, std::string_view b);

// The text with every code point case-folded as equalsIgnoreCase folds it, so
// that two texts are equal ignoring case exactly when their folded forms are
// equal: a key for finding texts ignoring case in a map.
std::string foldCase(std::string_view text);

} // namespace vellumry
