#include "CommandSupport.h"

#include <ostream>
#include <span>
#include <string_view>

#include "common/config/ALCFileInfo.h"
#include "common/utils/Numbers.h"
#include "platform/scripture/Edition.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"

namespace vellumry::cli {

namespace {

// Whether `name` is the book's file of one chapter: "JHN-003.html" of the
// book whose file is "JHN.html".
bool isChapterFileOf(const ALSBook& book, std::string_view name) {
    const std::size_t dash = name.rfind('-');
    if (dash == std::string_view::npos) {
        return false;
    }
    const std::size_t end = name.find('.', dash);
    const std::optional<int32_t> number =
        numbers::parseInt32(name.substr(dash + 1, end == std::string_view::npos ? end : end - dash - 1));
    return number && *number > 0 && book.getFilenameForChapter(*number) == name;
}

// The kinds of file a command writes, which may replace a file of the same
// kind in the edition's folder (a page written there before); write-config
// writes only a new file there, since the edition's own files are XML.
std::span<const std::string_view> ownExtensions(CommandLine::Command command) {
    static constexpr std::string_view kPage[] = {".html", ".htm", ".xhtml"};
    static constexpr std::string_view kEpub[] = {".epub"};
    static constexpr std::string_view kDocx[] = {".docx"};
    switch (command) {
    case CommandLine::Command::Page:
        return kPage;
    case CommandLine::Command::Epub:
        return kEpub;
    case CommandLine::Command::DocxPhrases:
        return kDocx;
    default:
        return {};
    }
}

// Whether `name` (a path inside the edition's folder) is a file that the
// edition reads: a book's file, one of a book's files of one chapter each
// ("JHN-003.html" of "JHN.html"), a page that goes with a book, the about
// text.
bool namesFile(Edition& edition, std::string_view name) {
    ALSAppLibrary& library = edition.getLibrary();
    if (name == library.getAbout().getFilename().value_or("")) {
        return true;
    }
    for (ALSBookCollection& collection : library.getBookCollections()) {
        for (ALSBook& book : collection.getBooks()) {
            if (name == book.getFilename() || isChapterFileOf(book, name)) {
                return true;
            }
            if (book.hasAssociatedHtmlFiles()) {
                for (const ALCFileInfo& file : book.getAssociatedHtmlFiles()) {
                    if (name == file.getFilename().value_or("")) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

} // namespace

std::optional<EditionCommand> prepareEditionCommand(const CommandLine& commandLine, std::ostream& err) {
    // Where the result goes is checked before any work is done.
    std::optional<OutputFile> output = commandLine.output ? checkOutputFile(*commandLine.output, err)
                                                          : std::optional<OutputFile>(OutputFile{true, {}});
    if (!output) {
        return std::nullopt;
    }
    if (!commandLine.editionNote.empty()) {
        err << commandLine.editionNote << '\n' << std::flush;
    }
    Expected<std::unique_ptr<Edition>> opened = Edition::open(commandLine.assetsFolder);
    if (!opened) {
        err << opened.error().describe() << '\n';
        return std::nullopt;
    }
    Edition& edition = **opened;
    // Which files are the edition's inputs is known once its app definition is read.
    if (commandLine.output &&
        !leavesEditionFilesAlone(
            *output, *commandLine.output, commandLine.assetsFolder, ownExtensions(commandLine.command),
            [&edition](std::string_view name) { return namesFile(edition, name); }, err)) {
        return std::nullopt;
    }
    // The check lists them among the edition's problems.
    if (commandLine.command != CommandLine::Command::Check) {
        for (const Result& problem : edition.getOpeningProblems()) {
            err << "Warning: " << problem.describe() << ".\n";
        }
    }
    return EditionCommand{std::move(*output), std::move(*opened)};
}

ALSBook* loadedBook(Edition& edition, ALSBookCollection* collection, const std::string& id, std::ostream& err) {
    ALSBook* book = collection != nullptr ? collection->getBook(id) : nullptr;
    if (book == nullptr) {
        err << "The edition has no book " << id << ".\n";
        return nullptr;
    }
    if (const Result loaded = edition.loadBook(*book); !loaded) {
        err << "The file " << book->getFilename() << " of " << book->getName() << " cannot be read: " << loaded.message
            << ".\n";
        return nullptr;
    }
    return book;
}

int closeProgram(int exitCode, std::ostream& err) {
    const Result closed = closeStandardOutput();
    if (!closed && exitCode != kExitProblems) {
        err << "The output cannot be written: " << closed.describe() << ".\n";
        return kExitProblems;
    }
    return exitCode;
}

} // namespace vellumry::cli
