#pragma once

#include "common/utils/Result.h"

#include <string_view>

namespace vellumry {

// Whether the page reads as well-formed XML, as every content document of an
// e-book must: OK, or FAILED with the reader's reason and the line and
// column where it stopped (the file name is the caller's to fill in).
Result checkWellFormedXhtml(std::string_view page);

} // namespace vellumry
