/*
 * Builds and edits a contents menu whose screens refer to tiles the menu itself owns. Settings are
 * kept as text under feature names and turned into typed values when read, so an unknown text
 * yields none.
 */
#include "scripture/contents/ALSContents.h"

#include <array>
#include <utility>

namespace {

constexpr std::string_view kHomeScreenTitle = "Home";

// The settings of a new menu, in the order they are written.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kDefaultFeatures{{
    {ALSContents::SHOW_TITLES, "true"},
    {ALSContents::SHOW_SUBTITLES, "true"},
    {ALSContents::SHOW_REFERENCES, "true"},
    {ALSContents::LAUNCH_ACTION, "contents"},
    {ALSContents::NAVIGATION_TYPE, "up"},
}};

} // namespace

// Plain add is enough on the empty feature set; the setters below use addOrModify to replace these
// entries.
ALSContents::ALSContents() {
    for (const auto& [name, value] : kDefaultFeatures) {
        mFeatures.add(name, value);
    }
}

// Compares addresses, not contents. Without the null test, a null screen would count as first in
// an empty menu.
bool ALSContents::isFirstScreen(const ALSContentsScreen* screen) const {
    return screen != nullptr && getFirstScreen() == screen;
}

bool ALSContents::hasScreenWithItems() const {
    for (const ALSContentsScreen& screen : mScreens) {
        if (screen.hasItems()) {
            return true;
        }
    }
    return false;
}

void ALSContents::addHomeScreenIfNotAlready() {
    if (hasScreen()) {
        return;
    }
    mScreens.add().getTitle().add(ALCTranslations::DEFAULT, kHomeScreenTitle);
}

// The screens must let go first, as removing the tile from mItems destroys it and would leave them
// referring to a dead object.
void ALSContents::deleteItem(const ALSContentsItem* item) {
    if (item == nullptr) {
        return;
    }
    for (ALSContentsScreen& screen : mScreens) {
        screen.getItems().remove(item);
    }
    mItems.remove(item);
}

std::optional<ALSContentsLaunchAction> ALSContents::getLaunchAction() const {
    return ALSContentsLaunchAction::fromString(mFeatures.getValue(LAUNCH_ACTION));
}

void ALSContents::setLaunchAction(ALSContentsLaunchAction action) {
    mFeatures.addOrModify(LAUNCH_ACTION, action.getText());
}

std::optional<ALSContentsNavigationType> ALSContents::getNavigationType() const {
    return ALSContentsNavigationType::fromString(mFeatures.getValue(NAVIGATION_TYPE));
}

void ALSContents::setNavigationType(ALSContentsNavigationType type) {
    mFeatures.addOrModify(NAVIGATION_TYPE, type.getText());
}
