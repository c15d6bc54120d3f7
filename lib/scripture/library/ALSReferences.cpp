/*
 * Appends references and answers each one's position, which get later checks against the size
 * before use.
 */
#include "scripture/library/ALSReferences.h"

#include <utility>

int32_t ALSReferences::addReference(ALSReference reference) {
    mItems.push_back(std::move(reference));
    return static_cast<int32_t>(mItems.size() - 1);
}

const ALSReference* ALSReferences::get(std::size_t index) const {
    return index < mItems.size() ? &mItems[index] : nullptr;
}
