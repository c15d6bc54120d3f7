#pragma once

#include "common/config/ALCImageMotion.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// What the app definition says about one chapter, or one page of a picture
// book: its picture and the picture's pan and zoom.
class ALSChapterConfig {
public:
    explicit ALSChapterConfig(int32_t chapterNumber) : mChapterNum(chapterNumber) {}

    int32_t getChapterNum() const { return mChapterNum; }
    const std::optional<std::string>& getImageFilename() const { return mImageFilename; }
    void setImageFilename(std::optional<std::string> filename) { mImageFilename = std::move(filename); }
    const std::optional<ALCImageMotion>& getImageMotion() const { return mImageMotion; }
    void setImageMotion(std::optional<ALCImageMotion> motion) { mImageMotion = std::move(motion); }

private:
    int32_t mChapterNum;
    std::optional<std::string> mImageFilename;
    std::optional<ALCImageMotion> mImageMotion;
};
