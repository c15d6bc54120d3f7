/*
 * Gives one view of what is to be played, whether a chapter's audio, its background sound or a
 * single file. `mAudioInfo` is the chapter's description and stays null for a single file, where
 * fixed defaults answer instead; `mAudioFileInfo` is the current file and may be null too. With
 * several files, `nextAudioFile` moves the current one along, and the name, id and elapsed
 * duration follow it.
 */
#include "app/services/AudioInfo.h"

#include "app/services/InterfaceTexts.h"
#include "common/config/ALCAudioFileInfo.h"
#include "scripture/audio/ALSAudioInfo.h"

namespace vellumry::services {

// A background request wins over the chapter's own files. The files are kept as pointers into
// `audioInfo`, which must therefore outlive this object.
AudioInfo::AudioInfo(ALSAudioInfo& audioInfo, bool background, const InterfaceTexts& texts)
    : mAudioInfo(&audioInfo), mTexts(texts) {
    if (background) {
        mAudioFileInfo = &audioInfo.getBackgroundAudioFile();
    } else if (audioInfo.hasAudioFiles()) {
        mMultipleAudioFiles = true;
        for (ALCAudioFileInfo& file : audioInfo.getAudioFiles()) {
            mAudioFiles.push_back(&file);
        }
        // Makes the first file current, so the next call from outside moves on to the second.
        nextAudioFile();
    } else if (audioInfo.hasAudioFile()) {
        mAudioFileInfo = &audioInfo.getAudioFile();
    }
}

AudioInfo::AudioInfo(ALCAudioFileInfo& audioFileInfo, const InterfaceTexts& texts)
    : mAudioFileInfo(&audioFileInfo), mTexts(texts) {}

bool AudioInfo::nextAudioFile() {
    // Past the end the last file stays current. `mCurrentIndex` is one ahead of the current file's
    // position once a file has been taken.
    if (!mMultipleAudioFiles || mCurrentIndex >= mAudioFiles.size()) {
        return false;
    }
    mAudioFileInfo = mAudioFiles[mCurrentIndex];
    ++mCurrentIndex;
    return true;
}

std::string AudioInfo::downloadingMessage() const {
    return mAudioInfo != nullptr ? mTexts.downloadingMessage(*mAudioInfo) : mTexts.localizedString("Audio_Downloading");
}

bool AudioInfo::hasTimings() const {
    return mAudioInfo != nullptr && mAudioInfo->hasTimings();
}

ALSTimings& AudioInfo::timings() const {
    // Ask `hasTimings` first: a single file has no `mAudioInfo` to read from.
    return mAudioInfo->getTimings();
}

bool AudioInfo::hasFilename() const {
    return mAudioFileInfo != nullptr && mAudioFileInfo->hasFilename();
}

std::string AudioInfo::filename() const {
    return mAudioFileInfo != nullptr ? mAudioFileInfo->getFilename().value_or("") : std::string();
}

std::string AudioInfo::audioId() const {
    return mAudioFileInfo != nullptr ? mAudioFileInfo->getId().value_or("") : std::string();
}

std::string AudioInfo::downloadFilename() const {
    const std::string sourceId = mAudioFileInfo != nullptr ? mAudioFileInfo->getAudioSourceId() : std::string();
    return sourceId + "_" + filename();
}

int AudioInfo::chapterNumber() const {
    return mAudioInfo != nullptr ? mAudioInfo->getChapterNumber() : 1;
}

bool AudioInfo::isDurationAuto() const {
    return mAudioInfo != nullptr && mAudioInfo->isDurationAuto();
}

double AudioInfo::duration() const {
    return mAudioInfo != nullptr ? static_cast<double>(mAudioInfo->getDuration()) : 5000.0;
}

double AudioInfo::totalDuration() const {
    if (mAudioInfo == nullptr) {
        return 5.0;
    }
    const auto total = mAudioInfo->getTotalDuration();
    // Thousandths become seconds, so 7500 gives 7.5; a total of zero or less gives 5.0, whereas
    // `duration` passes its value on undivided.
    return total > 0 ? static_cast<double>(total) / 1000.0 : 5.0;
}

int AudioInfo::durationBeforeCurrentFile() const {
    if (!mMultipleAudioFiles || mCurrentIndex < 2) {
        return 0;
    }
    double sum = 0.0;
    // Stops before the current file: with files of 4000, 3000 and 5000 and the third current,
    // `mCurrentIndex` is 3 and the sum is 7000.
    for (std::size_t i = 0; i + 1 < mCurrentIndex; ++i) {
        sum += static_cast<double>(mAudioFiles[i]->getDuration());
    }
    return static_cast<int>(sum);
}

bool AudioInfo::hasBackgroundAudioFile() const {
    return mAudioInfo != nullptr && mAudioInfo->hasBackgroundAudioFile();
}

int AudioInfo::backgroundVolume() const {
    const ALCAudioFileInfo* background = backgroundAudioFile();
    return background != nullptr ? background->getVolume() : 0;
}

ALCAudioFileInfo* AudioInfo::backgroundAudioFile() const {
    // A non-null answer means only that there is a chapter description; `hasBackgroundAudioFile`
    // tells whether it has a background sound.
    return mAudioInfo != nullptr ? &mAudioInfo->getBackgroundAudioFile() : nullptr;
}

} // namespace vellumry::services
