/*
 * Grows the list at its end and moves single entries within it by rotating the stretch between the
 * old and the new place.
 */
#include "common/config/ALCSettingFeatures.h"

#include <algorithm>

ALCSettingFeature& ALCSettingFeatures::add(std::string_view featureName, std::string_view nameStringId,
                                           std::string_view descriptionStringId) {
    return mFeatures.emplace_back(featureName, nameStringId, descriptionStringId);
}

void ALCSettingFeatures::reorder(std::size_t from, std::size_t to) {
    if (from >= mFeatures.size() || to > mFeatures.size()) {
        return;
    }
    // Taking the entry out first shifts every later gap down by one.
    const std::size_t target = to <= from ? to : to - 1;
    const auto position = [this](std::size_t index) { return mFeatures.begin() + static_cast<std::ptrdiff_t>(index); };
    if (target < from) {
        // Moving A B C D from 3 to 1 rotates the range [1, 4) and gives A D B C.
        std::rotate(position(target), position(from), position(from + 1));
    } else {
        // When `to` is `from` or `from + 1`, target equals `from` and the rotation spans one
        // entry, so nothing moves.
        std::rotate(position(from), position(from + 1), position(target + 1));
    }
}
