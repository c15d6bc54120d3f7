#pragma once

#include "common/utils/Result.h"

#include <string_view>

namespace vellumry {

// Whether the page reads as well-formed XML, as every content document of an
// e-book must, with its tables built of rows and cells only (text or other
// elements straight inside a table or a row are refused by e-book checkers)
// and no block (a div, a list, a table) inside text-level markup (a span, a
// paragraph, or a link that stands in one):
// OK, or FAILED with the reason and the line and column where the reading
// stopped (the file name is the caller's to fill in).
Result checkXhtmlPage(std::string_view page);

} // namespace vellumry
