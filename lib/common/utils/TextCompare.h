#pragma once

#include <string_view>

namespace vellumry {

// Equality of two texts ignoring case, code point by code point with Unicode
// simple case folding ('É' equals 'é', "CONTENTS.XML" equals "contents.xml").
// Neither text is trimmed or normalised.
bool equalsIgnoreCase(std::string_view a, std::string_view b);

} // namespace vellumry
