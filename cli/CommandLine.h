#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace vellumry::cli {

// What the program was asked to do.
struct CommandLine {
    enum class Command { Page, Check, Epub, DocxPhrases, ImportUsx, ImportDocx, WriteConfig, Help, Version };

    Command command = Command::Help;
    std::filesystem::path assetsFolder;
    // Which edition is used and why, when the reader did not choose one
    // with --assets; "" when they did.
    std::string editionNote;
    // The edition was chosen (--assets, or the current folder as an
    // edition's), not the sample taken for want of another: only then is
    // anything written into it.
    bool editionChosen = false;
    std::string book;                            // page, docx-phrases
    std::string chapter;                         // page
    // page: a file instead of standard output; the others' result. "-" is
    // standard output wherever one file is written.
    std::optional<std::filesystem::path> output;
    std::filesystem::path input;                 // import-usx: a folder; import-docx: a file
    std::string collection;                      // epub, docx-phrases: a collection id instead of the first
    std::string helpTopic;                       // help: the command it is about ("" for the program)
};

struct ParsedCommandLine {
    std::optional<CommandLine> commandLine;
    std::string error; // a sentence for the reader when the arguments make no sense
};

// Without --assets the edition is `currentFolder` when it holds a
// Config.xml in any form, even one that cannot be read or one named so but
// for case (a publisher working in their own edition, who is told what is
// wrong with it), otherwise `defaultAssets`; an empty `currentFolder` is not
// looked at.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments,
                                   const std::filesystem::path& defaultAssets,
                                   const std::filesystem::path& currentFolder = {});

// The arguments a program was started with (argv[1] on), the current
// folder being where an edition may be; none after writing to `err` what
// is wrong with them, and the usage.
std::optional<CommandLine> readProgramArguments(int argc, char** argv, const std::filesystem::path& defaultAssets,
                                                std::ostream& err);

// "vellumry-cli" and the program's version.
std::string versionText();

// The program's usage, or with a command's name that command's own help.
std::string usage(const std::string& command = {});

} // namespace vellumry::cli
