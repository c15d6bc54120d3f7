#pragma once

#include "common/config/ALCAudioSourceType.h"

#include <string>
#include <string_view>

// One place that audio files come from, known by a short id such as "a1".
// Copies take every field, the id included.
class ALCAudioSource {
public:
    explicit ALCAudioSource(std::string_view id) : mId(id) {}

    // Same settings: every field but the id is compared.
    bool isEqual(const ALCAudioSource& other) const;

    const std::string& getId() const { return mId; }
    void setId(std::string_view id) { mId = id; }
    const std::string& getName() const { return mName; }
    void setName(std::string_view name) { mName = name; }
    bool isDefault() const { return mDefault; }
    void setDefault(bool isDefault) { mDefault = isDefault; }
    const std::string& getFolderName() const { return mFolderName; }
    void setFolderName(std::string_view folderName) { mFolderName = folderName; }
    ALCAudioSourceType getType() const { return mSourceType; }
    void setType(ALCAudioSourceType type) { mSourceType = type; }
    const std::string& getHttpAddress() const { return mHttpAddress; }
    void setHttpAddress(std::string_view address) { mHttpAddress = address; }
    // The access key of the outside audio service.
    const std::string& getDbtKey() const { return mFcbhDbtKey; }
    void setDbtKey(std::string_view key) { mFcbhDbtKey = key; }
    // The id of the recording at the outside audio service.
    const std::string& getDamId() const { return mFcbhDamId; }
    void setDamId(std::string_view damId) { mFcbhDamId = damId; }

    bool needsReadStoragePermission() const { return mSourceType.needsReadStorage(); }
    bool needsWriteStoragePermission() const { return mSourceType.needsWriteStorage(); }

private:
    std::string mId;
    std::string mName;
    bool mDefault = false;
    ALCAudioSourceType mSourceType = ALCAudioSourceType::NONE;
    std::string mFolderName;
    std::string mHttpAddress;
    std::string mFcbhDbtKey;
    std::string mFcbhDamId;
};
