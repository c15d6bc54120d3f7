#include "CommandSupport.h"

#include <ostream>

#include "platform/scripture/Edition.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"

namespace vellumry::cli {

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

} // namespace vellumry::cli
