#pragma once

#include "common/utils/Result.h"

#include <string>
#include <vector>

namespace vellumry {
class Edition;
}

namespace vellumry::cli {

// Something in an edition's files that a reader would miss: a file that
// cannot be read (FAILED), a marker nothing knows or text that the reader
// drops (PROBLEM); the line is 0 when the problem is the whole file.
using EditionProblem = Result;

// Loads every book of every collection as the application does and lists
// what it finds, in book order.
std::vector<EditionProblem> checkEdition(Edition& edition);

// "file:line: what", or "file: what" for a whole-file problem.
std::string describe(const EditionProblem& problem);

} // namespace vellumry::cli
