#include "CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vellumry::cli {

namespace {

using Command = CommandLine::Command;

// One command: its words after the name, how a missing word is explained,
// and its help.
struct CommandSpec {
    std::string_view name;
    Command command;
    std::string_view operands; // as the usage shows them
    std::size_t operandCount;
    std::string_view needs;    // "" for a command that takes no arguments
    std::string_view example;
    std::string_view summary;
    std::string_view help;
};

constexpr std::array kCommands{
    CommandSpec{"page", Command::Page, "BOOK CHAPTER [--output FILE]", 2, "a book and a chapter", "page JHN 3",
                "writes the chapter's page (chapter 0 is the introduction)",
                "Writes the page of a chapter as the application shows it, to standard output or to FILE.\n"},
    CommandSpec{"check", Command::Check, "", 0, "", "check", "loads every book of the edition and reports problems",
                "Loads every book of every collection as the application does and lists what a reader would\n"
                "miss: files that cannot be read, bytes that are not UTF-8, unknown markers, text that is\n"
                "dropped, notes cut off, each with its file and line.\n"},
    CommandSpec{"epub", Command::Epub, "OUT.epub [--collection ID]", 1, "the EPUB file to write", "epub bible.epub",
                "writes an EPUB 3 book of a collection, with its audio",
                "Writes an EPUB 3 book of the edition's first collection (or of --collection ID): a page per\n"
                "chapter, a table of contents, the cover image the app definition names, and for every\n"
                "chapter with audio and timings its MP3 recording with a media overlay. A recording in\n"
                "another format is taken from an MP3 file of the same name beside it.\n"},
    CommandSpec{"docx-phrases", Command::DocxPhrases, "BOOK OUT.docx [--collection ID]", 2,
                "a book and the DOCX file to write", "docx-phrases JHN john.docx",
                "writes the book's phrase list for recording as a DOCX document",
                "Writes the phrases of a book, as the audio timings divide its verses, into a table of a DOCX\n"
                "document that a reader of the recording can follow.\n"},
    CommandSpec{"import-usx", Command::ImportUsx, "DIR OUTDIR", 2, "a folder of USX books and an output folder",
                "import-usx usx/ usfm/", "converts every USX book of a folder to USFM",
                "Converts every .usx file of DIR into a USFM file of the same name in OUTDIR.\n"},
    CommandSpec{"import-docx", Command::ImportDocx, "FILE OUT.usfm", 2, "a DOCX document and the USFM file to write",
                "import-docx book.docx book.usfm", "converts a book written in a word processor to USFM",
                "Reads a book written in a word processor (DOCX) and writes it as USFM, paragraph styles\n"
                "becoming markers.\n"},
    CommandSpec{"write-config", Command::WriteConfig, "OUT.xml", 1, "the file to write", "write-config Config.xml",
                "writes the edition's app definition again",
                "Reads the edition's app definition and writes it again, as the builder writes it, to OUT.xml.\n"},
};

const CommandSpec* findCommand(std::string_view name) {
    const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                    [&](const CommandSpec& spec) { return spec.name == name; });
    return found == kCommands.end() ? nullptr : &*found;
}

void assignOperands(const CommandSpec& spec, const std::vector<std::string>& operands, CommandLine& commandLine) {
    switch (spec.command) {
    case Command::Page:
        commandLine.book = operands[0];
        commandLine.chapter = operands[1];
        break;
    case Command::DocxPhrases:
        commandLine.book = operands[0];
        commandLine.output = operands[1];
        break;
    case Command::ImportUsx:
    case Command::ImportDocx:
        commandLine.input = operands[0];
        commandLine.output = operands[1];
        break;
    case Command::Epub:
    case Command::WriteConfig:
        commandLine.output = operands[0];
        break;
    case Command::Check:
    case Command::Help:
        break;
    }
}

} // namespace

std::string usage(const std::string& command) {
    if (const CommandSpec* spec = findCommand(command)) {
        std::string text = "Usage: vellumry-cli [--assets DIR] " + std::string(spec->name);
        if (!spec->operands.empty()) {
            text += " " + std::string(spec->operands);
        }
        return text + "\n\n" + std::string(spec->help) +
               "\n  --assets DIR   the edition's assets folder (default: the sample edition)\n";
    }
    std::string text = "Usage: vellumry-cli [--assets DIR] COMMAND ...\n\n";
    for (const CommandSpec& spec : kCommands) {
        std::string line = "  " + std::string(spec.name);
        if (!spec.operands.empty()) {
            line += " " + std::string(spec.operands);
        }
        text += line + "\n      " + std::string(spec.summary) + "\n";
    }
    return text + "\n  --assets DIR   the edition's assets folder (default: the sample edition)\n"
                  "  COMMAND --help shows what a command does\n";
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments,
                                   const std::filesystem::path& defaultAssets) {
    CommandLine commandLine;
    commandLine.assetsFolder = defaultAssets;
    std::vector<std::string> words;
    bool help = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--assets" || argument == "--output" || argument == "-o" || argument == "--collection") {
            if (i + 1 == arguments.size()) {
                return {std::nullopt, "The option " + argument + " needs a value."};
            }
            const std::string& value = arguments[++i];
            if (argument == "--assets") {
                commandLine.assetsFolder = value;
            } else if (argument == "--collection") {
                commandLine.collection = value;
            } else {
                commandLine.output = value;
            }
        } else if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument.starts_with("-") && argument.size() > 1) {
            return {std::nullopt, "Unknown option " + argument + "."};
        } else {
            words.push_back(argument);
        }
    }
    if (words.empty()) {
        return {commandLine, {}};
    }
    const CommandSpec* spec = findCommand(words[0]);
    if (spec == nullptr) {
        return {std::nullopt, "Unknown command " + words[0] + "."};
    }
    if (help) {
        commandLine.helpTopic = words[0];
        return {commandLine, {}};
    }
    const std::vector<std::string> operands(words.begin() + 1, words.end());
    if (operands.size() != spec->operandCount) {
        if (spec->operandCount == 0) {
            return {std::nullopt, "The " + std::string(spec->name) + " command takes no arguments."};
        }
        return {std::nullopt, "The " + std::string(spec->name) + " command needs " + std::string(spec->needs) +
                                  ", for example: " + std::string(spec->example) + "."};
    }
    commandLine.command = spec->command;
    assignOperands(*spec, operands, commandLine);
    return {commandLine, {}};
}

} // namespace vellumry::cli
