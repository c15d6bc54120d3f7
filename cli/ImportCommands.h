#pragma once

#include <iosfwd>

#include "CommandLine.h"

namespace vellumry::cli {

// The imports of books written in other formats. They read no edition,
// check their own outputs before they start, write their sentences
// (progress, what was left out, what went wrong) to `err`, and answer the
// program's exit code.
int runImportUsx(const CommandLine& commandLine, std::ostream& err);
int runImportDocx(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

} // namespace vellumry::cli
