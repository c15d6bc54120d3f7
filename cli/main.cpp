// vellumry-cli: opens an edition the way the application does at start-up
// and writes a chapter page, or checks every book. The builder's commands
// run in vellumry-builder beside it, so that this program starts without
// the builder's libraries.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include <unistd.h>

#include "CommandLine.h"
#include "CommandSupport.h"
#include "ReaderCommands.h"
#include "StopSignals.h"

namespace {

// Replaces this process with the builder program beside it, given the same
// arguments; answers only when that cannot be done.
int runInBuilder(char** argv) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path builder = self.parent_path() / VELLUMRY_BUILDER_PROGRAM;
    std::string program = builder.string();
    argv[0] = program.data();
    ::execv(program.c_str(), argv);
    std::cerr << "The builder's commands run in " << program << ", which cannot be started: " << std::strerror(errno)
              << ".\n";
    return vellumry::cli::kExitProblems;
}

} // namespace

int main(int argc, char** argv) {
    const auto commandLine = vellumry::cli::readProgramArguments(argc, argv, VELLUMRY_SAMPLE_ASSETS, std::cerr);
    if (!commandLine) {
        return vellumry::cli::kExitUsage;
    }
    if (vellumry::cli::isBuilderCommand(commandLine->command)) {
        return runInBuilder(argv);
    }
    vellumry::cli::stopCleanlyOnSignals();
    return vellumry::cli::closeProgram(vellumry::cli::runReaderCommand(*commandLine, std::cout, std::cerr), std::cerr);
}
