#pragma once

#include "scripture/history/ALSHistoryItem.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The places the reader has opened, oldest first and latest last, at most
// getMaxItems of them: the oldest go first when there are more.
class ALSHistory {
public:
    using Date = ALCDateUtils::Date;

    static constexpr int32_t DEFAULT_MAX_ITEMS = 100;
    // A place replaced by the next one when it was shown for less than this.
    static constexpr int64_t MIN_SECONDS_SHOWN = 5;

    ALSHistory() = default;

    // Adds the place dated now, unless it is the latest place already (whose
    // date then stays). A latest place opened less than MIN_SECONDS_SHOWN
    // seconds ago is replaced by this one.
    void addItem(const ALSReference& reference);
    // Appends the place with that date, then drops the oldest beyond the cap.
    // `writtenReference`: the place's text as a file gave it, when it reads
    // as another text (see ALSHistoryItem).
    void addItem(Date date, const ALSReference& reference, std::optional<std::string> writtenReference = std::nullopt);

    // Nullptr when the history is empty.
    const ALSHistoryItem* getLatest() const { return mItems.empty() ? nullptr : &mItems.back(); }
    std::optional<Date> getLatestDate() const;
    // Nothing when the history is empty.
    void removeLatestItem();
    // Drops the oldest items while there are more than getMaxItems.
    void removeOlderItems();

    int32_t getMaxItems() const { return mMaxItems; }
    // A negative cap keeps nothing, as 0 does.
    void setMaxItems(int32_t maxItems) { mMaxItems = maxItems; }

    std::size_t size() const { return mItems.size(); }
    bool isEmpty() const { return mItems.empty(); }
    // Position 0 is the oldest; nullptr past the end.
    const ALSHistoryItem* get(std::size_t index) const { return index < mItems.size() ? &mItems[index] : nullptr; }
    auto begin() const { return mItems.cbegin(); }
    auto end() const { return mItems.cend(); }

private:
    std::vector<ALSHistoryItem> mItems;
    int32_t mMaxItems = DEFAULT_MAX_ITEMS;
};
