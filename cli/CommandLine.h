#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::cli {

// What the program was asked to do.
struct CommandLine {
    enum class Command { Page, Check, Help };

    Command command = Command::Help;
    std::filesystem::path assetsFolder;
    std::string book;                           // page
    std::string chapter;                        // page
    std::optional<std::filesystem::path> output; // page: a file instead of standard output
};

struct ParsedCommandLine {
    std::optional<CommandLine> commandLine;
    std::string error; // a sentence for the reader when the arguments make no sense
};

// `defaultAssets` is the edition used without --assets.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments,
                                   const std::filesystem::path& defaultAssets);

std::string usage();

} // namespace vellumry::cli
