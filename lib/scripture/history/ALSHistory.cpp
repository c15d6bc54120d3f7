/*
 * Keeps the list of opened places short and free of places merely passed through. The overload
 * without a date applies those tests and then hands over to the dated one, which appends whatever
 * it is given and trims the list.
 */
#include "scripture/history/ALSHistory.h"

#include "common/utils/Device.h"

#include <algorithm>
#include <chrono>
#include <utility>

void ALSHistory::addItem(const ALSReference& reference) {
    const Date now = std::chrono::floor<std::chrono::milliseconds>(vellumry::device::now());
    if (const ALSHistoryItem* latest = getLatest()) {
        // Only the place is compared, not its date, so opening the current place again leaves the
        // list as it was.
        if (latest->hasReference() && latest->getReference()->isEqual(reference)) {
            return;
        }
        if (latest->hasDate() &&
            ALCDateUtils::getDateDifference(*latest->getDate(), now, ALCDateUtils::TimeUnit::SECONDS) <
                MIN_SECONDS_SHOWN) {
            // A place opened at 10:00:00 and left at 10:00:03 goes. This ends the life of the item
            // latest points to, so latest must not be read afterwards.
            removeLatestItem();
        }
    }
    addItem(now, reference);
}

void ALSHistory::addItem(Date date, const ALSReference& reference, std::optional<std::string> writtenReference) {
    ALSHistoryItem item;
    item.setDate(date);
    item.setReference(reference);
    item.setWrittenReference(std::move(writtenReference));
    mItems.push_back(std::move(item));
    removeOlderItems();
}

std::optional<ALSHistory::Date> ALSHistory::getLatestDate() const {
    const ALSHistoryItem* latest = getLatest();
    return latest != nullptr ? latest->getDate() : std::nullopt;
}

void ALSHistory::removeLatestItem() {
    if (!mItems.empty()) {
        mItems.pop_back();
    }
}

void ALSHistory::removeOlderItems() {
    const std::size_t cap = static_cast<std::size_t>(std::max(mMaxItems, 0));
    if (mItems.size() > cap) {
        // With a cap of 100 and 103 items, the first three go, being the oldest.
        mItems.erase(mItems.begin(), mItems.begin() + static_cast<std::ptrdiff_t>(mItems.size() - cap));
    }
}
