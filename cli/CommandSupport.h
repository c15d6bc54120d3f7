#pragma once

#include <iosfwd>
#include <string>

class ALSBook;
class ALSBookCollection;

namespace vellumry {
class Edition;
}

namespace vellumry::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitProblems = 1;
// Done, but something of the input could not be carried into the output
// (each thing named on standard error).
inline constexpr int kExitLeftOut = 3;

// The collection's book with its text read; nullptr after saying on `err`
// why there is none (no such book, or its file cannot be read).
ALSBook* loadedBook(Edition& edition, ALSBookCollection* collection, const std::string& id, std::ostream& err);

} // namespace vellumry::cli
