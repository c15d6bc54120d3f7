#include "CommandSupport.h"

#include <ostream>

#include "platform/scripture/Edition.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"

namespace vellumry::cli {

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
