/*
 * Reaches the core book through the model's current book, or gives nullptr when none is current.
 */
#include "app/services/ShownModelCollection.h"

#include "app/model/Book.h"

namespace vellumry::services {

const ALSBook* ShownModelCollection::currentCoreBook() const {
    return mCollection->mCurrentBook != nullptr ? mCollection->mCurrentBook->getBook() : nullptr;
}

} // namespace vellumry::services
