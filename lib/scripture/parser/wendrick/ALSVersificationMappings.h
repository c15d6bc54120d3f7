#pragma once

#include "common/utils/OwnedList.h"
#include "scripture/parser/wendrick/ALSVersificationMapping.h"

#include <cstddef>

// A book's verse mappings; the order of adding is the order of searching.
class ALSVersificationMappings {
public:
    ALSVersificationMappings() = default;

    ALSVersificationMapping& add(ALSReference reference1, ALSReference reference2);
    // Appends all of the other list's mappings, in their order.
    void add(const ALSVersificationMappings& other);

    std::size_t size() const { return mMappings.size(); }
    bool isEmpty() const { return mMappings.empty(); }
    auto begin() const { return mMappings.begin(); }
    auto end() const { return mMappings.end(); }

private:
    vellumry::OwnedList<ALSVersificationMapping> mMappings;
};
