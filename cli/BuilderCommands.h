#pragma once

#include <iosfwd>

#include "CommandLine.h"

namespace vellumry {
class Edition;
}

namespace vellumry::cli {

struct OutputFile;

// The builder's commands. Each writes its result to `output` (through `out`
// for standard output), its sentences (progress, what went wrong) to `err`,
// and answers the program's exit code.
int runEpub(const CommandLine& commandLine, Edition& edition, const OutputFile& output, std::ostream& out,
            std::ostream& err);
int runDocxPhrases(const CommandLine& commandLine, Edition& edition, const OutputFile& output, std::ostream& out,
                   std::ostream& err);
int runWriteConfig(Edition& edition, const OutputFile& output, std::ostream& out, std::ostream& err);

} // namespace vellumry::cli
