#pragma once

#include "scripture/audio/ALSAudioDownloadItem.h"

#include <cstddef>
#include <optional>
#include <vector>

// Audio files to download, in the order they were added.
class ALSAudioDownloadItems {
public:
    ALSAudioDownloadItems() = default;

    ALSAudioDownloadItem& add(ALSBook* book, int32_t chapterNumber, const ALCAudioFileInfo& fileInfo) {
        return mItems.emplace_back(book, chapterNumber, fileInfo);
    }
    // Appends copies of the items, in their order.
    void addAll(const ALSAudioDownloadItems& items) { mItems.insert(mItems.end(), items.begin(), items.end()); }
    // Takes the first item out; none when there is none.
    std::optional<ALSAudioDownloadItem> removeFirst();

    std::size_t size() const { return mItems.size(); }
    bool isEmpty() const { return mItems.empty(); }
    // Nullptr past the end.
    const ALSAudioDownloadItem* get(std::size_t index) const {
        return index < mItems.size() ? &mItems[index] : nullptr;
    }
    std::vector<ALSAudioDownloadItem>::const_iterator begin() const { return mItems.begin(); }
    std::vector<ALSAudioDownloadItem>::const_iterator end() const { return mItems.end(); }

private:
    std::vector<ALSAudioDownloadItem> mItems;
};
