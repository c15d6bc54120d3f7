#pragma once

#include <iosfwd>

#include "CommandLine.h"

namespace vellumry {
class Edition;
}

namespace vellumry::cli {

// The builder's commands. Each writes its sentences (progress, what went
// wrong) to `err` and answers the program's exit code.
int runEpub(const CommandLine& commandLine, Edition& edition, std::ostream& err);
int runDocxPhrases(const CommandLine& commandLine, Edition& edition, std::ostream& err);
int runWriteConfig(const CommandLine& commandLine, Edition& edition, std::ostream& err);
// The imports read no edition.
int runImportUsx(const CommandLine& commandLine, std::ostream& err);
int runImportDocx(const CommandLine& commandLine, std::ostream& err);

} // namespace vellumry::cli
