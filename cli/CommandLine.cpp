#include "CommandLine.h"

namespace vellumry::cli {

std::string usage() {
    return "Usage: vellumry-cli [--assets DIR] page BOOK CHAPTER [--output FILE]\n"
           "       vellumry-cli [--assets DIR] check\n"
           "\n"
           "  page    writes the chapter's page (chapter 0 is the introduction)\n"
           "  check   loads every book of the edition and reports problems\n"
           "  --assets DIR   the edition's assets folder (default: the sample edition)\n";
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments,
                                   const std::filesystem::path& defaultAssets) {
    CommandLine commandLine;
    commandLine.assetsFolder = defaultAssets;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--assets" || argument == "--output" || argument == "-o") {
            if (i + 1 == arguments.size()) {
                return {std::nullopt, "The option " + argument + " needs a value."};
            }
            const std::string& value = arguments[++i];
            if (argument == "--assets") {
                commandLine.assetsFolder = value;
            } else {
                commandLine.output = value;
            }
        } else if (argument == "--help" || argument == "-h") {
            return {commandLine, {}};
        } else if (argument.starts_with("-") && argument.size() > 1) {
            return {std::nullopt, "Unknown option " + argument + "."};
        } else {
            words.push_back(argument);
        }
    }
    if (words.empty()) {
        return {commandLine, {}};
    }
    if (words[0] == "check" && words.size() == 1) {
        commandLine.command = CommandLine::Command::Check;
        return {commandLine, {}};
    }
    if (words[0] == "page" && words.size() == 3) {
        commandLine.command = CommandLine::Command::Page;
        commandLine.book = words[1];
        commandLine.chapter = words[2];
        return {commandLine, {}};
    }
    if (words[0] == "page") {
        return {std::nullopt, "The page command needs a book and a chapter, for example: page JHN 3."};
    }
    if (words[0] == "check") {
        return {std::nullopt, "The check command takes no arguments."};
    }
    return {std::nullopt, "Unknown command " + words[0] + "."};
}

} // namespace vellumry::cli
