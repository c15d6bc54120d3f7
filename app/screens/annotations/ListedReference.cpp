#include "app/screens/annotations/ListedReference.h"

#include "app/model/Constants.h"
#include "app/screens/annotations/ListReturnTarget.h"
#include "app/services/BookCollectionPanes.h"
#include "app/services/EditionServices.h"
#include "app/services/LayoutSettings.h"
#include "app/services/Scripture.h"
#include "scripture/library/ALSReference.h"

namespace vellumry::annotations {

void goToListedReference(services::Scripture& scripture, ListReturnTarget* readingScreen,
                         const ALSReference& reference) {
    services::EditionServices* services = scripture.services();
    const std::optional<std::string>& collectionId = reference.getBookCollectionId();
    // A collection the edition no longer has leaves the layout and the panes
    // as they are: the place is looked for in the collection shown.
    model::BookCollection* collection = collectionId ? scripture.bookCollection(*collectionId) : nullptr;
    if (services != nullptr && collection != nullptr) {
        services::BookCollectionPanes& panes = services->bookCollections();
        const std::vector<std::string>& shown = panes.currentBookCollectionIds();
        if (shown.empty() || shown.front() != *collectionId) {
            if (readingScreen != nullptr && !readingScreen->placeOpensAlone(*collection, reference)) {
                return;
            }
            services->layoutSettings().storeLayoutMode(model::Constants::layoutSingle);
            panes.setCurrentBookCollection(*collectionId);
            scripture.createDisplayWriter();
        }
    }
    if (readingScreen != nullptr) {
        readingScreen->setForceReload(true);
        readingScreen->goToReference(reference, false);
    }
}

} // namespace vellumry::annotations
