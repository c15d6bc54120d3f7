/*
 * Builds each new mapping in place from two references, or copies another list's mappings one at a
 * time, so the list order follows the order of calls.
 */
#include "scripture/parser/wendrick/ALSVersificationMappings.h"

#include <utility>

ALSVersificationMapping& ALSVersificationMappings::add(ALSReference reference1, ALSReference reference2) {
    return mMappings.emplace(std::move(reference1), std::move(reference2));
}

void ALSVersificationMappings::add(const ALSVersificationMappings& other) {
    // Counted first: the other list may be this one.
    const std::size_t count = other.size();
    for (std::size_t index = 0; index < count; ++index) {
        mMappings.emplace(*other.mMappings.get(index));
    }
}
