#pragma once

#include "support/TextLines.h"

#include <cstddef>
#include <random>
#include <string>

namespace vellumry::test {

// A valid file damaged line by line for the robustness tests of the readers:
// the changes below, at lines the random engine chooses. Each change draws
// from the engine in a fixed order, so that a seed repeats.
void removeLine(Lines& lines, std::size_t at);
void insertLine(Lines& lines, std::size_t at, std::string line);
// Puts a copy of a randomly chosen line in front of the line at `at`.
void copyRandomLineTo(Lines& lines, std::size_t at, std::mt19937& random);
// Swaps the line at `at` with a randomly chosen one.
void swapWithRandomLine(Lines& lines, std::size_t at, std::mt19937& random);

} // namespace vellumry::test
