#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One clip of a media overlay: a place in a page and the stretch of audio
// read there (milliseconds).
class ALCEpubSmilItem {
public:
    const std::string& getTextSource() const { return mTextSource; }
    void setTextSource(std::string_view source) { mTextSource = source; }
    const std::string& getAudioSource() const { return mAudioSource; }
    void setAudioSource(std::string_view source) { mAudioSource = source; }
    int32_t getClipBegin() const { return mClipBegin; }
    void setClipBegin(int32_t milliseconds) { mClipBegin = milliseconds; }
    int32_t getClipEnd() const { return mClipEnd; }
    void setClipEnd(int32_t milliseconds) { mClipEnd = milliseconds; }

private:
    std::string mTextSource;
    std::string mAudioSource;
    int32_t mClipBegin = 0;
    int32_t mClipEnd = 0;
};
