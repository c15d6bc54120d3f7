/*
 * Numbers, finds and moves the menu's screens; a new number is tested with the same case-blind
 * lookup that callers use.
 */
#include "scripture/contents/ALSContentsScreens.h"

#include "common/utils/TextCompare.h"

#include <algorithm>

std::string ALSContentsScreens::getUniqueId() const {
    // With ids "1", "2" and "4" this returns "3"; a finite list leaves some number free, so the
    // loop ends.
    for (std::size_t n = 1;; ++n) {
        std::string id = std::to_string(n);
        if (getFromId(id) == nullptr) {
            return id;
        }
    }
}

const ALSContentsScreen* ALSContentsScreens::getFromId(std::string_view id) const {
    return mScreens.findFirst(
        [id](const ALSContentsScreen& screen) { return vellumry::equalsIgnoreCase(screen.getId(), id); });
}

ALSContentsScreen* ALSContentsScreens::getFromId(std::string_view id) {
    return mScreens.findFirst(
        [id](const ALSContentsScreen& screen) { return vellumry::equalsIgnoreCase(screen.getId(), id); });
}

void ALSContentsScreens::reorder(int32_t from, int32_t to) {
    const auto size = static_cast<int32_t>(mScreens.size());
    if (from < 0 || from >= size || to < 0) {
        return;
    }
    // With 4 screens a target of 9 becomes 3. The check on from has ruled out an empty list, so
    // size - 1 is at least 0.
    mScreens.move(static_cast<std::size_t>(from), static_cast<std::size_t>(std::min(to, size - 1)));
}
