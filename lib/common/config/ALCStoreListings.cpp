/*
 * Finds, adds and removes listings by language, with one exact-match search behind them. Asking
 * for a language's listing may add it, whereas the has-test and the removal never do.
 */
#include "common/config/ALCStoreListings.h"

const ALCStoreListing* ALCStoreListings::find(std::string_view language) const {
    return mListings.findFirst([language](const ALCStoreListing& listing) { return listing.getLanguage() == language; });
}

ALCStoreListing& ALCStoreListings::getForLanguage(std::string_view language) {
    if (const ALCStoreListing* listing = find(language)) {
        // The listing is ours to change when the list is.
        return const_cast<ALCStoreListing&>(*listing);
    }
    return addForLanguage(language);
}

bool ALCStoreListings::hasForLanguage(std::string_view language) const {
    return find(language) != nullptr;
}

ALCStoreListing& ALCStoreListings::addForLanguage(std::string_view language) {
    // No search is made here, so a second listing for "fr" sits behind the first and lookups keep
    // answering the first.
    return mListings.emplace(language);
}

void ALCStoreListings::removeForLanguage(std::string_view language) {
    mListings.remove(find(language));
}
