#pragma once

#include "common/config/ALCAudioSourceType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One audio file of a chapter or clip: the source it belongs to (by id), the
// file, where to download it, and how to play it.
class ALCAudioFileInfo {
public:
    static constexpr int32_t MAX_VOLUME = 100;

    ALCAudioFileInfo() = default;

    const std::optional<std::string>& getId() const { return mId; }
    void setId(std::string_view id) { mId = std::string(id); }
    bool hasId() const;

    const std::string& getAudioSourceId() const { return mAudioSourceId; }
    void setAudioSourceId(std::string_view id) { mAudioSourceId = id; }
    bool hasAudioSourceId() const;
    // Told from the first letter of the source id, which is the prefix of
    // the source's type: NONE for an empty id, none for an unknown letter.
    std::optional<ALCAudioSourceType> getAudioSourceType() const;

    const std::optional<std::string>& getFilename() const { return mAudioFilename; }
    void setFilename(std::string_view filename) { mAudioFilename = std::string(filename); }
    void clearFilename() { mAudioFilename.reset(); }
    bool hasFilename() const;

    int32_t getAudioFileSizeKb() const { return mAudioFileSizeKb; }
    void setAudioFileSizeKb(int32_t sizeKb) { mAudioFileSizeKb = sizeKb; }

    const std::optional<std::string>& getDownloadUrl() const { return mDownloadUrl; }
    void setDownloadUrl(std::string_view address) { mDownloadUrl = std::string(address); }
    bool hasDownloadUrl() const;

    int32_t getVolume() const { return mVolume; }
    // Never above MAX_VOLUME; there is no lower bound.
    void setVolume(int32_t volume);

    // Milliseconds; 0 when not given.
    int32_t getDuration() const { return mDurationMs; }
    void setDuration(int32_t milliseconds) { mDurationMs = milliseconds; }

    // The recording id that the file's bare name ends with: its last ten
    // characters when they end in "1DA" or "2DA" (any case); none otherwise.
    std::optional<std::string> getDamId() const;

private:
    std::optional<std::string> mId;
    std::string mAudioSourceId;
    std::optional<std::string> mAudioFilename;
    std::optional<std::string> mDownloadUrl;
    int32_t mAudioFileSizeKb = 0;
    int32_t mVolume = MAX_VOLUME;
    int32_t mDurationMs = 0;
};
