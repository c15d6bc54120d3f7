#include "scripture/contents/ALSContentsItems.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Numbers.h"
#include "common/utils/TextCompare.h"

#include <algorithm>
#include <cstdint>
#include <optional>

ALSContentsItems::~ALSContentsItems() = default;

ALSContentsItem& ALSContentsItems::add(std::string_view id) {
    ALSContentsItem& item = *mOwned.emplace_back(std::make_unique<ALSContentsItem>(id));
    return add(item);
}

ALSContentsItem& ALSContentsItems::add(ALSContentsItem& item) {
    if (!item.hasId() || isIdAlreadyUsed(item.getId())) {
        item.setId(getUniqueId());
    }
    mItems.push_back(&item);
    return item;
}

bool ALSContentsItems::remove(const ALSContentsItem* item) {
    const auto found = std::find(mItems.begin(), mItems.end(), item);
    if (found == mItems.end()) {
        return false;
    }
    mItems.erase(found);
    std::erase_if(mOwned, [item](const auto& owned) { return owned.get() == item; });
    return true;
}

std::string ALSContentsItems::getUniqueId() const {
    // One pass over the ids rather than a search of the list per candidate,
    // which made a file of many tiles without ids of their own cubic. Among
    // n tiles one of the numbers 1 to n + 1 is free, and only an id written
    // as that number's decimal text (digits have no case) takes it.
    std::vector<bool> taken(mItems.size() + 2, false);
    for (const ALSContentsItem* item : mItems) {
        const std::string& id = item->getId();
        if (id.empty() || id.front() == '0' ||
            !std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        const std::optional<int64_t> number = vellumry::numbers::parseInt64(id);
        if (number && static_cast<uint64_t>(*number) < taken.size()) {
            taken[static_cast<std::size_t>(*number)] = true;
        }
    }
    std::size_t number = 1;
    while (taken[number]) {
        ++number;
    }
    return std::to_string(number);
}

ALSContentsItem* ALSContentsItems::getFromId(std::string_view id) const {
    const auto found = std::find_if(mItems.begin(), mItems.end(), [id](const ALSContentsItem* item) {
        return vellumry::equalsIgnoreCase(item->getId(), id);
    });
    return found != mItems.end() ? *found : nullptr;
}

bool ALSContentsItems::contains(const ALSContentsItem* item) const {
    return std::find(mItems.begin(), mItems.end(), item) != mItems.end();
}

void ALSContentsItems::reorder(int32_t from, int32_t to) {
    const auto size = static_cast<int32_t>(mItems.size());
    if (from < 0 || from >= size || to < 0) {
        return;
    }
    to = std::min(to, size - 1);
    ALSContentsItem* item = mItems[static_cast<std::size_t>(from)];
    mItems.erase(mItems.begin() + from);
    mItems.insert(mItems.begin() + to, item);
}
