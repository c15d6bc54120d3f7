#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellumry {

// The lines of an SFM file's text, as the reader takes them: split at LF,
// one CR before the LF dropped (files edited on Windows), no empty piece
// after a final LF. Ill-formed UTF-8 becomes U+FFFD first, so the model
// never holds broken text. A byte-order mark is left for the reader, which
// drops it from the first line only.
std::vector<std::string> splitSfmLines(std::string_view text);

} // namespace vellumry
