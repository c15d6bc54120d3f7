#include "CommandLine.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>

#include "common/utils/TextCompare.h"

namespace vellumry::cli {

namespace {

using Command = CommandLine::Command;

// Whether the folder holds a file named Config.xml but for case (config.xml,
// Config.XML): the publisher's own app definition, which opening the folder
// names rather than passing over for the sample.
bool holdsMisnamedConfig(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name != "Config.xml" && equalsIgnoreCase(name, "Config.xml")) {
            return true;
        }
    }
    return false;
}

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
                "Writes the phrases of a book into a DOCX document for the reader of a recording: for each\n"
                "chapter its name and a table with a row per phrase, its label and its text. Verses are cut\n"
                "into phrases at the edition's phrase-end characters (the feature audio-phrase-end-chars),\n"
                "as the phrase lists for aligning a recording are cut, and labelled 1a, 1b, ... The\n"
                "chapter's own audio timings are not read: a recording timed verse by verse has one timing\n"
                "per verse, where the list may have several rows.\n"},
    CommandSpec{"import-usx", Command::ImportUsx, "DIR OUTDIR", 2, "a folder of USX books and an output folder",
                "import-usx usx/ usfm/", "converts every USX book of a folder to USFM",
                "Converts every .usx file of DIR (the extension in any case) into a USFM file of the same\n"
                "name in OUTDIR, which is made when missing. What USFM cannot hold is left out and named on\n"
                "standard error with its file and line.\n"
                "Exit status: 0 when every book was converted whole, 3 when something was left out, 1 when\n"
                "a book could not be converted.\n"},
    CommandSpec{"import-docx", Command::ImportDocx, "FILE OUT.usfm [--book CODE]", 2,
                "a DOCX document and the USFM file to write", "import-docx john.docx john.usfm",
                "converts a book written in a word processor to USFM",
                "Reads a book written in a word processor (DOCX) and writes it as USFM, paragraph styles\n"
                "becoming markers. The \\id line takes the book code from --book CODE, or else from the\n"
                "document's file name (JHN.docx, 43-JHN.docx or john.docx give JHN). Text before the first\n"
                "chapter (a title page) stays before it; chapters are numbered as the document numbers\n"
                "them, or by its pages; a run in a character style named v is a verse number. The pictures\n"
                "the document shows go into the edition's illustrations folder (--assets DIR, or the current\n"
                "folder when it is an edition's) under their names in the document, which the figures give.\n"},
    CommandSpec{"write-config", Command::WriteConfig, "OUT.xml", 1, "the file to write", "write-config app.xml",
                "writes the edition's app definition again",
                "Reads the edition's app definition and writes it again, as the builder writes it, to OUT.xml,\n"
                "which is never the edition's own Config.xml nor another file of its folder.\n"},
};

constexpr std::string_view kCommonOptions =
    "  --assets DIR   the edition's assets folder; without it, the current folder when it holds a\n"
    "                 Config.xml, else the sample edition (named on standard error)\n"
    "  --output FILE  where a single file goes (a link is written through; - is standard output);\n"
    "                 never one of the command's inputs\n";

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
    case Command::Version:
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
        return text + "\n\n" + std::string(spec->help) + "\n" + std::string(kCommonOptions);
    }
    std::string text = "Usage: vellumry-cli [--assets DIR] COMMAND ...\n\n";
    for (const CommandSpec& spec : kCommands) {
        std::string line = "  " + std::string(spec.name);
        if (!spec.operands.empty()) {
            line += " " + std::string(spec.operands);
        }
        text += line + "\n      " + std::string(spec.summary) + "\n";
    }
    return text + "\n" + std::string(kCommonOptions) +
           "  --version      the program's version\n"
           "  COMMAND --help shows what a command does\n"
           "\nExit status: 0 when done, 1 when a problem stopped the command or check found some (said on\n"
           "standard error, as is an output that cannot be written), 2 when the arguments make no sense.\n";
}

std::optional<CommandLine> readProgramArguments(int argc, char** argv, const std::filesystem::path& defaultAssets,
                                                std::ostream& err) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::error_code noCurrentFolder;
    ParsedCommandLine parsed =
        parseCommandLine(arguments, defaultAssets, std::filesystem::current_path(noCurrentFolder));
    if (!parsed.commandLine) {
        err << parsed.error << "\n\n" << usage();
    }
    return std::move(parsed.commandLine);
}

std::string versionText() {
    return "vellumry-cli " VELLUMRY_VERSION "\n";
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments,
                                   const std::filesystem::path& defaultAssets,
                                   const std::filesystem::path& currentFolder) {
    CommandLine commandLine;
    std::optional<std::filesystem::path> assets;
    std::vector<std::string> words;
    bool help = false;
    bool version = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--assets" || argument == "--output" || argument == "-o" || argument == "--collection" ||
            argument == "--book") {
            if (i + 1 == arguments.size()) {
                return {std::nullopt, "The option " + argument + " needs a value."};
            }
            const std::string& value = arguments[++i];
            if (argument == "--assets") {
                assets = value;
            } else if (argument == "--collection") {
                commandLine.collection = value;
            } else if (argument == "--book") {
                commandLine.book = value;
            } else {
                commandLine.output = value;
            }
        } else if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument.starts_with("-") && argument.size() > 1) {
            return {std::nullopt, "Unknown option " + argument + "."};
        } else {
            words.push_back(argument);
        }
    }
    if (assets) {
        commandLine.editionChosen = true;
        commandLine.assetsFolder = *assets;
    } else if (std::error_code error;
               // A Config.xml in any form (a FIFO, a folder, a link that leads
               // nowhere) makes the folder the edition, whose opening then
               // says what is wrong with it: the publisher meant this edition.
               !currentFolder.empty() &&
               (std::filesystem::exists(std::filesystem::symlink_status(currentFolder / "Config.xml", error)) ||
                holdsMisnamedConfig(currentFolder))) {
        commandLine.editionChosen = true;
        commandLine.assetsFolder = currentFolder;
        commandLine.editionNote = "Using the edition in the current folder, " + currentFolder.string() + ".";
    } else {
        commandLine.assetsFolder = defaultAssets;
        commandLine.editionNote =
            "Using the sample edition in " + defaultAssets.string() + "; --assets DIR chooses another.";
    }
    if (version) {
        commandLine.command = Command::Version;
        return {commandLine, {}};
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
    if (!commandLine.book.empty() && spec->command != Command::ImportDocx) {
        return {std::nullopt, "The option --book is for the import-docx command."};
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
