#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "CommandLine.h"
#include "OutputFile.h"

class ALSBook;
class ALSBookCollection;

namespace vellumry {
class Edition;
}

namespace vellumry::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitProblems = 1;
// The arguments make no sense (said on standard error with the usage).
inline constexpr int kExitUsage = 2;
// Done, but something of the input could not be carried into the output
// (each thing named on standard error).
inline constexpr int kExitLeftOut = 3;

// What a command that works on an edition needs before it starts: its
// output, checked (standard output when it names none), and the edition,
// opened after saying which it is when the reader did not choose it.
struct EditionCommand {
    OutputFile output;
    std::unique_ptr<Edition> edition;
};
// None after saying on `err` why the command cannot start.
std::optional<EditionCommand> prepareEditionCommand(const CommandLine& commandLine, std::ostream& err);

// The program's exit status once the command that ended with `exitCode` is
// done: a failure, said on `err`, when what it wrote to standard output was
// lost although the command had not failed.
int closeProgram(int exitCode, std::ostream& err);

// The collection's book with its text read; nullptr after saying on `err`
// why there is none (no such book, or its file cannot be read).
ALSBook* loadedBook(Edition& edition, ALSBookCollection* collection, const std::string& id, std::ostream& err);

} // namespace vellumry::cli
