#pragma once

#include <iosfwd>

#include "CommandLine.h"

namespace vellumry::cli {

// Runs one command; writes the result to `out` and sentences for the reader
// to `err`. Answers the program's exit code.
int runCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

} // namespace vellumry::cli
