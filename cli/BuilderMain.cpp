// vellumry-builder: every command of vellumry-cli, the builder's among them
// (EPUB, DOCX phrase lists, app definitions, USX and DOCX imports), which
// vellumry-cli hands over to it.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Commands.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::error_code noCurrentFolder;
    const vellumry::cli::ParsedCommandLine parsed = vellumry::cli::parseCommandLine(
        arguments, VELLUMRY_SAMPLE_ASSETS, std::filesystem::current_path(noCurrentFolder));
    if (!parsed.commandLine) {
        std::cerr << parsed.error << "\n\n" << vellumry::cli::usage();
        return 2;
    }
    return vellumry::cli::runCommand(*parsed.commandLine, std::cout, std::cerr);
}
