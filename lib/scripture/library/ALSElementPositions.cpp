#include "scripture/library/ALSElementPositions.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"

#include <algorithm>
#include <utility>

void ALSElementPositions::add(std::string id, int32_t pos) {
    mItems.emplace_back(std::move(id), pos);
}

int32_t ALSElementPositions::getPreviousPos(int32_t pos) const {
    int32_t previous = 0;
    for (const auto& item : mItems) {
        if (item.getPos() > pos) {
            break;
        }
        previous = item.getPos();
    }
    return previous;
}

std::optional<std::string> ALSElementPositions::getNearestElementId(int32_t pos, bool verseOnly) const {
    for (const auto& item : mItems) {
        if (item.getPos() > pos && (!verseOnly || ALCStringUtils::startsWithDigit(item.getId()))) {
            return item.getId();
        }
    }
    return std::nullopt;
}

int32_t ALSElementPositions::getPositionOfElement(std::string_view id) const {
    const auto found = std::find_if(mItems.rbegin(), mItems.rend(), [id](const ALSElementPosition& item) {
        return vellumry::equalsIgnoreCase(item.getId(), id);
    });
    return found == mItems.rend() ? -1 : found->getPos();
}

bool ALSElementPositions::hasElementId(std::string_view id) const {
    return std::any_of(mItems.begin(), mItems.end(), [id](const ALSElementPosition& item) {
        return vellumry::equalsIgnoreCase(item.getId(), id);
    });
}
