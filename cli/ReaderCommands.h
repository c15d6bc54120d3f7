#pragma once

#include <iosfwd>

#include "CommandLine.h"

namespace vellumry::cli {

// Whether the command is one of the builder's (EPUB, DOCX, app definition,
// imports), which need the builder's libraries.
bool isBuilderCommand(CommandLine::Command command);

// Runs a command that needs only the core: help, version, page and check.
// Writes the result to `out` and sentences for the reader to `err`; answers
// the program's exit code. Must not be given a builder command.
int runReaderCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err);

} // namespace vellumry::cli
