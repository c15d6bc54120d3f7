#include "common/config/ALCSettingFeatures.h"

#include <algorithm>

ALCSettingFeature& ALCSettingFeatures::add(std::string_view featureName, std::string_view nameStringId,
                                           std::string_view descriptionStringId) {
    return *mFeatures.emplace_back(std::make_unique<ALCSettingFeature>(featureName, nameStringId, descriptionStringId));
}

void ALCSettingFeatures::reorder(std::size_t from, std::size_t to) {
    if (from >= mFeatures.size() || to > mFeatures.size()) {
        return;
    }
    // Removing the entry first shifts every later gap down by one.
    const std::size_t target = to <= from ? to : to - 1;
    const auto first = mFeatures.begin();
    if (target < from) {
        std::rotate(first + static_cast<std::ptrdiff_t>(target), first + static_cast<std::ptrdiff_t>(from),
                    first + static_cast<std::ptrdiff_t>(from) + 1);
    } else {
        std::rotate(first + static_cast<std::ptrdiff_t>(from), first + static_cast<std::ptrdiff_t>(from) + 1,
                    first + static_cast<std::ptrdiff_t>(target) + 1);
    }
}

ALCSettingFeature* ALCSettingFeatures::at(std::size_t index) {
    return index < mFeatures.size() ? mFeatures[index].get() : nullptr;
}

const ALCSettingFeature* ALCSettingFeatures::at(std::size_t index) const {
    return index < mFeatures.size() ? mFeatures[index].get() : nullptr;
}
