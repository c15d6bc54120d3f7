/*
 * Keeps image sets in order and searches them one by one, so when two share a type the earlier one
 * answers.
 */
#include "common/config/ALCImageCollections.h"

ALCImages& ALCImageCollections::add(std::string_view type) {
    return mCollections.emplace(type);
}

const ALCImages* ALCImageCollections::getImages(std::string_view type) const {
    return mCollections.findFirst([type](const ALCImages& images) { return images.getType() == type; });
}

bool ALCImageCollections::hasImage() const {
    for (const ALCImages& images : mCollections) {
        // Sets without records do not count.
        if (!images.empty()) {
            return true;
        }
    }
    return false;
}
