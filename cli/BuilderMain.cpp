// vellumry-builder: every command of vellumry-cli, the builder's among them
// (EPUB, DOCX phrase lists, app definitions, USX and DOCX imports), which
// vellumry-cli hands over to it.
#include <iostream>

#include "CommandLine.h"
#include "CommandSupport.h"
#include "Commands.h"
#include "StopSignals.h"

int main(int argc, char** argv) {
    vellumry::cli::stopCleanlyOnSignals();
    const auto commandLine = vellumry::cli::readProgramArguments(argc, argv, VELLUMRY_SAMPLE_ASSETS, std::cerr);
    if (!commandLine) {
        return vellumry::cli::kExitUsage;
    }
    return vellumry::cli::closeProgram(vellumry::cli::runCommand(*commandLine, std::cout, std::cerr), std::cerr);
}
