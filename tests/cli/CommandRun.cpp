/*
 * Runs a command inside the test process with string streams catching its two outputs, and builds
 * the CommandLine for a given edition directly, without going through the argument parser.
 */
#include "CommandRun.h"

#include "Commands.h"

#include <sstream>

namespace vellumry::test {

CommandRun runInProcess(const cli::CommandLine& commandLine) {
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = cli::runCommand(commandLine, out, err);
    return {exitCode, out.str(), err.str()};
}

cli::CommandLine editionCommand(cli::CommandLine::Command kind, const std::filesystem::path& assets) {
    cli::CommandLine commandLine;
    commandLine.command = kind;
    commandLine.assetsFolder = assets;
    commandLine.editionChosen = true;
    return commandLine;
}

} // namespace vellumry::test
