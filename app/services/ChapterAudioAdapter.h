/*
 * Answers the book model's audio questions by forwarding them to one AudioInfo held by value;
 * moving that object to its next file through audioInfo() changes the preceding duration the model
 * sees.
 */
#pragma once

#include "app/model/ChapterAudio.h"
#include "app/services/AudioInfo.h"

namespace vellumry::services {

// The book model's view of one chapter's audio (or background sound).
class ChapterAudioAdapter final : public model::ChapterAudio {
public:
    ChapterAudioAdapter(ALSAudioInfo& audioInfo, bool background, const InterfaceTexts& texts)
        : mAudio(audioInfo, background, texts) {}

    bool hasTimings() const override { return mAudio.hasTimings(); }
    // AudioInfo hands out a reference, which cannot express absence, so a missing description
    // becomes nullptr here.
    ALSTimings* timings() override { return mAudio.audioInfo() != nullptr ? &mAudio.timings() : nullptr; }
    bool hasFilename() const override { return mAudio.hasFilename(); }
    int64_t precedingFilesDuration() const override { return mAudio.durationBeforeCurrentFile(); }

    AudioInfo& audioInfo() { return mAudio; }

private:
    AudioInfo mAudio;
};

} // namespace vellumry::services
