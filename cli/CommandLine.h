#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::cli {

// What the program was asked to do.
struct CommandLine {
    enum class Command { Page, Check, Epub, DocxPhrases, ImportUsx, ImportDocx, WriteConfig, Help };

    Command command = Command::Help;
    std::filesystem::path assetsFolder;
    std::string book;                            // page, docx-phrases
    std::string chapter;                         // page
    std::optional<std::filesystem::path> output; // page: a file instead of standard output; the others' result
    std::filesystem::path input;                 // import-usx: a folder; import-docx: a file
    std::string collection;                      // epub, docx-phrases: a collection id instead of the first
    std::string helpTopic;                       // help: the command it is about ("" for the program)
};

struct ParsedCommandLine {
    std::optional<CommandLine> commandLine;
    std::string error; // a sentence for the reader when the arguments make no sense
};

// `defaultAssets` is the edition used without --assets.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments,
                                   const std::filesystem::path& defaultAssets);

// The program's usage, or with a command's name that command's own help.
std::string usage(const std::string& command = {});

} // namespace vellumry::cli
