#pragma once

#include <string>
#include <string_view>

namespace vellumry {

// Text from another format (a Word document's run, a USX text node) that is
// written into SFM as text. SFM has no escape for its marker character: a
// backslash always starts a marker, so "see \v 99" typed in a document would
// become verse 99. Each backslash is written as the character reference
// "&#92;" instead, which the edition's pages, e-books and documents (all
// HTML or XML) show as the backslash itself. Appends to `out`.
void appendLiteralSfmText(std::string& out, std::string_view text);

inline constexpr std::string_view kSfmBackslashReference = "&#92;";

} // namespace vellumry
