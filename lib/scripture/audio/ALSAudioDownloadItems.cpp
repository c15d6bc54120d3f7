#include "scripture/audio/ALSAudioDownloadItems.h"

std::optional<ALSAudioDownloadItem> ALSAudioDownloadItems::removeFirst() {
    if (mItems.empty()) {
        return std::nullopt;
    }
    ALSAudioDownloadItem first = std::move(mItems.front());
    mItems.erase(mItems.begin());
    return first;
}
