#pragma once

#include "scripture/library/ALSSection.h"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

// A book's sections in reading order.
class ALSSections {
public:
    ALSSections() = default;

    // Makes a section of the two and appends it.
    ALSSection& add(std::string_view heading, ALSReference reference) {
        return mSections.emplace_back(heading, std::move(reference));
    }

    std::size_t size() const { return mSections.size(); }
    bool isEmpty() const { return mSections.empty(); }
    // Nullptr past the end.
    const ALSSection* get(std::size_t index) const { return index < mSections.size() ? &mSections[index] : nullptr; }
    void clear() { mSections.clear(); }

    auto begin() const { return mSections.cbegin(); }
    auto end() const { return mSections.cend(); }

private:
    std::vector<ALSSection> mSections;
};
