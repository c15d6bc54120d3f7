/*
 * Keeps the selected items in verse order by sorting again after each addition, and finds ids by a
 * linear scan.
 */
#include "scripture/library/ALSSelectedTextItems.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"

#include <algorithm>
#include <string>

void ALSSelectedTextItems::add(std::string_view id) {
    mItems.emplace_back(std::string(id));
    sort();
}

// The sort must be stable: "3" and "3a" both read as 3, and a plain sort could swap them. An id
// changed through the non-const iterators stays out of order until this runs.
void ALSSelectedTextItems::sort() {
    // Ids without digits ("title") read as 0 and come first.
    std::stable_sort(mItems.begin(), mItems.end(), [](const ALSSelectedTextItem& a, const ALSSelectedTextItem& b) {
        // Compared as numbers, so "10" comes after "9".
        return ALCStringUtils::getFirstDigitsAsInt(a.getId()) < ALCStringUtils::getFirstDigitsAsInt(b.getId());
    });
}

bool ALSSelectedTextItems::hasId(std::string_view id) const {
    return std::any_of(mItems.begin(), mItems.end(),
                       [id](const ALSSelectedTextItem& item) { return vellumry::equalsIgnoreCase(item.getId(), id); });
}

void ALSSelectedTextItems::remove(std::string_view id) {
    const auto found = std::find_if(mItems.begin(), mItems.end(), [id](const ALSSelectedTextItem& item) {
        return vellumry::equalsIgnoreCase(item.getId(), id);
    });
    // Erasing at the end iterator is undefined, so an id that is not selected must stop here.
    if (found != mItems.end()) {
        mItems.erase(found);
    }
}
