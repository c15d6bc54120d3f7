#pragma once

#include <cstddef>
#include <string>
#include <vector>

class ALCAudioFileInfo;
class ALSAudioInfo;
class ALSTimings;

namespace vellumry::services {

class InterfaceTexts;

// The application's view of one chapter's audio (or of its background
// sound), or of one audio clip: the current file of a chapter split into
// several files, the names under which it is found or downloaded, its
// timings, durations and background volume. It points into the core's audio
// description, which outlives it.
class AudioInfo {
public:
    // A chapter's audio; with `background`, its background sound.
    AudioInfo(ALSAudioInfo& audioInfo, bool background, const InterfaceTexts& texts);
    // One audio clip.
    AudioInfo(ALCAudioFileInfo& audioFileInfo, const InterfaceTexts& texts);

    ALSAudioInfo* audioInfo() const { return mAudioInfo; }
    ALCAudioFileInfo* audioFileInfo() const { return mAudioFileInfo; }
    const std::vector<ALCAudioFileInfo*>& audioFiles() const { return mAudioFiles; }
    std::size_t currentIndex() const { return mCurrentIndex; }

    // Moves to the next file of a split chapter; false, changing nothing,
    // when there is none.
    bool nextAudioFile();
    std::string downloadingMessage() const;

    bool hasTimings() const;
    // Asked only when hasTimings.
    ALSTimings& timings() const;
    bool hasMultipleAudioFiles() const { return mMultipleAudioFiles; }

    bool hasFilename() const;
    // "" without a current file or name.
    std::string filename() const;
    std::string audioId() const;
    // The file's audio source id, "_" and its name.
    std::string downloadFilename() const;

    int chapterNumber() const;
    bool isDurationAuto() const;
    // Milliseconds; 5000 for a clip.
    double duration() const;
    // Seconds; 5 when unknown.
    double totalDuration() const;
    // Milliseconds of the split chapter's files before the current one.
    int durationBeforeCurrentFile() const;

    bool hasBackgroundAudioFile() const;
    // 0 to 100; 0 for a clip.
    int backgroundVolume() const;
    // The core makes an empty one when the chapter has none; nullptr for a clip.
    ALCAudioFileInfo* backgroundAudioFile() const;

private:
    ALSAudioInfo* mAudioInfo = nullptr;
    ALCAudioFileInfo* mAudioFileInfo = nullptr;
    std::vector<ALCAudioFileInfo*> mAudioFiles;
    const InterfaceTexts& mTexts;
    bool mMultipleAudioFiles = false;
    std::size_t mCurrentIndex = 0;
};

} // namespace vellumry::services
