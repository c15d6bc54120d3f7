/*
 * Keeps songs in a vector, converting them from and to index lines and sorting them with the
 * comparator the caller passes in.
 */
#include "scripture/misc/ALSSongItems.h"

#include "common/utils/ALCStringUtils.h"
#include "scripture/misc/ALSSongItemCompare.h"

#include <algorithm>
#include <string_view>
#include <utility>

void ALSSongItems::addFromStringList(const std::vector<std::string>& lines) {
    for (const std::string_view line : lines) {
        // Searching from the end drops middle columns: "12", "x", "Title" joined by TABs give the
        // title "Title".
        const std::size_t tab = line.rfind('\t');
        if (tab == std::string_view::npos) {
            continue;
        }
        mItems.emplace_back(ALCStringUtils::getIntFromString(line.substr(0, tab)), std::string(line.substr(tab + 1)));
    }
}

std::vector<std::string> ALSSongItems::toStringList() const {
    std::vector<std::string> lines;
    lines.reserve(mItems.size());
    for (const auto& item : mItems) {
        lines.push_back(std::to_string(item.getNumber()) + '\t' + item.getTitle());
    }
    return lines;
}

void ALSSongItems::sort(const ALSSongItemCompare& compare) {
    std::stable_sort(mItems.begin(), mItems.end(), [&compare](const ALSSongItem& a, const ALSSongItem& b) {
        return compare.compare(a, b) < 0;
    });
}

void ALSSongItems::add(ALSSongItem item) {
    mItems.push_back(std::move(item));
}

const ALSSongItem* ALSSongItems::get(std::size_t index) const {
    // The pointer leads into the vector, so adding items may invalidate it and sorting may put
    // another song behind it.
    return index < mItems.size() ? &mItems[index] : nullptr;
}
