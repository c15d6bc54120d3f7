#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellumry::test {

using Lines = std::vector<std::string>;

// The lines of a text file, split at LF only and otherwise left as they are;
// a final LF ends the last line.
Lines linesOf(std::string_view text);

// Every piece between LFs, the empty one after a final LF included: exactly
// what a reader that splits at LF sees.
Lines piecesBetweenLineFeeds(std::string_view text);

// The lines again as a text, each followed by LF.
std::string joinLines(const Lines& lines);

} // namespace vellumry::test
