#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vellumry {
class Edition;
}

namespace vellumry::cli {

// Something in an edition's files that a reader would miss: a file that
// cannot be read, a marker nothing knows, text that the reader drops.
struct EditionProblem {
    std::string file;
    std::size_t line = 0; // 1-based; 0 when the problem is the whole file
    std::string what;
};

// Loads every book of every collection as the application does and lists
// what it finds, in book order.
std::vector<EditionProblem> checkEdition(Edition& edition);

// "file:line: what", or "file: what" for a whole-file problem.
std::string describe(const EditionProblem& problem);

} // namespace vellumry::cli
