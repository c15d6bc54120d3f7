#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "common/config/ALCSettingFeature.h"

// The features the settings screen offers, in the order it shows them.
class ALCSettingFeatures {
public:
    using iterator = std::vector<ALCSettingFeature>::iterator;
    using const_iterator = std::vector<ALCSettingFeature>::const_iterator;

    // Appends an entry that is not enabled. The reference is valid until the
    // list next changes.
    ALCSettingFeature& add(std::string_view featureName, std::string_view nameStringId,
                           std::string_view descriptionStringId);

    // Moves the entry at `from` into the gap before the entry that was at `to`
    // (`to` may be size() for the end): A B C D with 0 to 3 gives B C A D.
    // Nothing happens when an index is out of range.
    void reorder(std::size_t from, std::size_t to);

    std::size_t size() const { return mFeatures.size(); }
    bool isEmpty() const { return mFeatures.empty(); }
    // The entry at the index; nullptr when the index is out of range.
    ALCSettingFeature* at(std::size_t index) { return index < mFeatures.size() ? &mFeatures[index] : nullptr; }
    const ALCSettingFeature* at(std::size_t index) const {
        return index < mFeatures.size() ? &mFeatures[index] : nullptr;
    }

    iterator begin() { return mFeatures.begin(); }
    iterator end() { return mFeatures.end(); }
    const_iterator begin() const { return mFeatures.begin(); }
    const_iterator end() const { return mFeatures.end(); }

private:
    std::vector<ALCSettingFeature> mFeatures;
};
