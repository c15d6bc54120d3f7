#pragma once

#include "common/config/ALCImages.h"
#include "common/utils/OwnedList.h"

#include <cstddef>
#include <string_view>
#include <utility>

// The typed image sets of an app (or of a store listing), told apart by their
// type. Sets stay where they are while others come and go.
class ALCImageCollections {
public:
    using iterator = vellumry::OwnedList<ALCImages>::iterator;
    using const_iterator = vellumry::OwnedList<ALCImages>::const_iterator;

    ALCImageCollections() = default;

    // Appends a new empty set; an existing set of that type is not looked for.
    ALCImages& add(std::string_view type);
    // The first set of exactly that type (case counts).
    const ALCImages* getImages(std::string_view type) const;
    ALCImages* getImages(std::string_view type) {
        return const_cast<ALCImages*>(std::as_const(*this).getImages(type));
    }
    // Whether some set holds a record.
    bool hasImage() const;

    std::size_t size() const { return mCollections.size(); }
    bool empty() const { return mCollections.empty(); }
    ALCImages* get(std::size_t index) { return mCollections.get(index); }
    const ALCImages* get(std::size_t index) const { return mCollections.get(index); }
    // Removes that very set.
    bool remove(const ALCImages* images) { return mCollections.remove(images); }
    void clear() { mCollections.clear(); }

    iterator begin() { return mCollections.begin(); }
    iterator end() { return mCollections.end(); }
    const_iterator begin() const { return mCollections.begin(); }
    const_iterator end() const { return mCollections.end(); }

private:
    vellumry::OwnedList<ALCImages> mCollections;
};
