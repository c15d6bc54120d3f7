// A command of the command-line program run in this process, with its exit
// code and both of its outputs kept for the test to read.
#pragma once

#include "CommandLine.h"

#include <filesystem>
#include <string>

namespace vellumry::test {

struct CommandRun {
    int exitCode = 0;
    std::string out;
    std::string err;
};

CommandRun runInProcess(const cli::CommandLine& commandLine);

// The command on the edition in `assets`, chosen as `--assets` chooses it.
cli::CommandLine editionCommand(cli::CommandLine::Command kind, const std::filesystem::path& assets);

} // namespace vellumry::test
