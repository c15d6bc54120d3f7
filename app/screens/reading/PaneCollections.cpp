#include "app/screens/reading/PaneCollections.h"

#include "app/model/BookCollection.h"
#include "app/model/ShownBookCollection.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"

namespace vellumry::reading {

model::BookCollection* paneCollection(services::Scripture& scripture, bool pane1) {
    if (pane1) {
        return scripture.currentBookCollection();
    }
    services::EditionServices* services = scripture.services();
    services::ShownBookCollection* second =
        services != nullptr ? services->bookCollections().secondCurrentBookCollection() : nullptr;
    return second != nullptr ? scripture.bookCollection(second->id()) : nullptr;
}

model::Book* currentBookOf(const model::BookCollection* collection) {
    return collection != nullptr ? collection->currentBook() : nullptr;
}

} // namespace vellumry::reading
