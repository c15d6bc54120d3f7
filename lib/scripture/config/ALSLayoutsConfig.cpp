/*
 * Holds the layouts on offer and the default mode. A new object starts with one layout for each of
 * three modes, while a copy takes its layouts from the source alone. Lookups by mode and the check
 * for an enabled layout then search that list from the front.
 */
#include "scripture/config/ALSLayoutsConfig.h"

#include <algorithm>
#include <utility>

namespace {

// The first pane gets 60 percent, which leaves 40 for the second.
constexpr int kDefaultTwoPaneSizePercent = 60;

} // namespace

ALSLayoutsConfig::ALSLayoutsConfig() {
    initialise();
}

ALSLayoutsConfig::ALSLayoutsConfig(const ALSLayoutsConfig& other) : mDefaultLayoutMode(other.mDefaultLayoutMode) {
    // initialise is not called here: its three layouts would come first and hide the copied ones
    // from getLayoutConfig.
    for (const ALSLayoutConfig& layout : other.mLayouts) {
        mLayouts.emplace(layout);
    }
}

void ALSLayoutsConfig::initialise() {
    mDefaultLayoutMode = ALSLayoutMode::SINGLE_PANE;
    add(ALSLayoutMode::SINGLE_PANE);
    ALCFeatures& twoPane = add(ALSLayoutMode::TWO_PANE).getFeatures();
    twoPane.setBooleanValue(ALSLayoutConfig::FEATURE_LINK, true);
    twoPane.setIntegerValue(ALSLayoutConfig::FEATURE_SIZE_PORTRAIT, kDefaultTwoPaneSizePercent);
    twoPane.setIntegerValue(ALSLayoutConfig::FEATURE_SIZE_LANDSCAPE, kDefaultTwoPaneSizePercent);
    add(ALSLayoutMode::VERSE_BY_VERSE);
}

ALSLayoutConfig* ALSLayoutsConfig::getLayoutConfig(std::optional<ALSLayoutMode> layoutMode) {
    // The const overload does the search; casting const away is legitimate because this object is
    // not const here.
    return const_cast<ALSLayoutConfig*>(std::as_const(*this).getLayoutConfig(layoutMode));
}

const ALSLayoutConfig* ALSLayoutsConfig::getLayoutConfig(std::optional<ALSLayoutMode> layoutMode) const {
    if (!layoutMode) {
        return nullptr;
    }
    return mLayouts.findFirst([&](const ALSLayoutConfig& layout) { return layout.getLayoutMode() == *layoutMode; });
}

bool ALSLayoutsConfig::hasEnabledLayout() const {
    return mLayouts.findFirst([](const ALSLayoutConfig& layout) { return layout.isEnabled(); }) != nullptr;
}

bool ALSLayoutsConfig::isEqual(const ALSLayoutsConfig& other) const {
    // Layouts are paired by position, so the same layouts in another order are unequal; the
    // default mode is not compared.
    return std::equal(begin(), end(), other.begin(), other.end(),
                      [](const ALSLayoutConfig& a, const ALSLayoutConfig& b) { return a.isEqual(b); });
}
