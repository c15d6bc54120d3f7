#pragma once

#include "builder/epub/ALCEpubMediaType.h"
#include "common/utils/ALCStringUtils.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One file of an EPUB package: where it goes, its manifest id and type, and
// either its text or the path of a file on disk whose bytes make it.
class ALCEpubContentItem {
public:
    const std::optional<std::string>& getFilename() const { return mFilename; }
    void setFilename(std::string_view filename) { mFilename = std::string(filename); }
    const std::optional<std::string>& getId() const { return mId; }
    void setId(std::string_view id) { mId = std::string(id); }
    // None for a type that a package document named but this model lacks.
    std::optional<ALCEpubMediaType> getMediaType() const { return mMediaType; }
    void setMediaType(std::optional<ALCEpubMediaType> type) { mMediaType = type; }
    bool hasMediaType() const { return mMediaType && *mMediaType != ALCEpubMediaType::NONE; }
    const std::optional<std::string>& getMediaOverlayId() const { return mMediaOverlay; }
    void setMediaOverlay(std::string_view id) { mMediaOverlay = std::string(id); }
    bool hasMediaOverlay() const { return ALCStringUtils::isNotBlank(mMediaOverlay); }
    const std::optional<std::string>& getContent() const { return mContent; }
    void setContent(std::string content) { mContent = std::move(content); }
    bool hasContent() const { return ALCStringUtils::isNotBlank(mContent); }
    const std::optional<std::string>& getFileToCopy() const { return mFileToCopy; }
    void setFileToCopy(std::string_view path) { mFileToCopy = std::string(path); }
    bool hasFileToCopy() const { return ALCStringUtils::isNotBlank(mFileToCopy); }
    // Milliseconds, for audio items.
    int32_t getAudioDuration() const { return mAudioDuration; }
    void setAudioDuration(int32_t milliseconds) { mAudioDuration = milliseconds; }
    const std::optional<std::string>& getParentDir() const { return mParentDir; }
    void setParentDir(std::string_view folder) { mParentDir = std::string(folder); }
    const std::string& getProperties() const { return mProperties; }
    void setProperties(std::string_view properties) { mProperties = properties; }

private:
    std::optional<std::string> mParentDir;
    std::optional<std::string> mFilename;
    std::optional<std::string> mId;
    std::optional<ALCEpubMediaType> mMediaType = ALCEpubMediaType::NONE;
    std::optional<std::string> mMediaOverlay;
    std::optional<std::string> mContent;
    int32_t mAudioDuration = 0;
    std::optional<std::string> mFileToCopy;
    std::string mProperties;
};
