#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vellumry::test {

// A valid file damaged line by line for the robustness tests of the readers:
// split into lines, changed where the random engine says, and joined again.
// Each change draws from the engine in a fixed order, so a seed repeats.
using Lines = std::vector<std::string>;

// The lines of a text file, split at LF only and otherwise left as they are;
// a final LF ends the last line.
Lines linesOf(std::string_view text);

// Every piece between LFs, the empty one after a final LF included: exactly
// what a reader that splits at LF sees.
Lines piecesBetweenLineFeeds(std::string_view text);

// The lines again as a text, each followed by LF.
std::string joinLines(const Lines& lines);

void removeLine(Lines& lines, std::size_t at);
void insertLine(Lines& lines, std::size_t at, std::string line);
// Puts a copy of a randomly chosen line in front of the line at `at`.
void copyRandomLineTo(Lines& lines, std::size_t at, std::mt19937& random);
// Swaps the line at `at` with a randomly chosen one.
void swapWithRandomLine(Lines& lines, std::size_t at, std::mt19937& random);

} // namespace vellumry::test
