#pragma once

#include "scripture/library/ALSReference.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// An ordered list of references. Items are only ever appended, so an item's
// index is its identity in the link addresses of a chapter page.
class ALSReferences {
public:
    ALSReferences() = default;

    // Appends and answers the new item's index.
    int32_t addReference(ALSReference reference);

    std::size_t size() const { return mItems.size(); }
    bool isEmpty() const { return mItems.empty(); }
    // The item at the index, or nullptr when there is none (indexes come from
    // link addresses in pages).
    const ALSReference* get(std::size_t index) const;
    // Only the chapter's links empty the list, when the page is written anew.
    void clear() { mItems.clear(); }

    auto begin() const { return mItems.cbegin(); }
    auto end() const { return mItems.cend(); }

private:
    std::vector<ALSReference> mItems;
};
