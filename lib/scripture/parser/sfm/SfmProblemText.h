#pragma once

#include <string>
#include <string_view>

namespace vellumry {

// The marker's name as a problem names it: the run of name characters
// (ASCII letters, digits, "-", "_") at its start, so that "k-e\*," is named
// "k-e"; the whole text when it starts with none.
std::string_view sfmMarkerName(std::string_view marker);

// The text as a problem quotes it: trimmed, in double quotes, cut after 40
// characters with "..." so that a long paragraph stays one readable line,
// its control characters written as escapes ("\n", "\t", "\x1B").
std::string quotedExcerpt(std::string_view text);

} // namespace vellumry
