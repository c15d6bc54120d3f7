#include "CommandSupport.h"

#include <ostream>
#include <span>
#include <string_view>

#include "platform/scripture/Edition.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"

namespace vellumry::cli {

namespace {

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

} // namespace

std::optional<EditionCommand> prepareEditionCommand(const CommandLine& commandLine, std::ostream& err) {
    // Where the result goes is checked before any work is done.
    std::optional<OutputFile> output = commandLine.output ? checkOutputFile(*commandLine.output, err)
                                                          : std::optional<OutputFile>(OutputFile{true, {}});
    if (!output ||
        (commandLine.output && !leavesEditionFilesAlone(*output, *commandLine.output, commandLine.assetsFolder,
                                                        ownExtensions(commandLine.command), err))) {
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
    return EditionCommand{std::move(*output), std::move(*opened)};
}

ALSBook* loadedBook(Edition& edition, ALSBookCollection* collection, const std::string& id, std::ostream& err) {
    ALSBook* book = collection != nullptr ? collection->getBook(id) : nullptr;
    if (book == nullptr) {
        err << "The edition has no book " << id << ".\n";
        return nullptr;
    }
    if (!edition.loadBook(*book)) {
        err << "The file " << book->getFilename() << " of " << book->getName() << " cannot be read.\n";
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
