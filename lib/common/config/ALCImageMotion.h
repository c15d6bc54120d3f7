#pragma once

#include "common/config/ALCImageMotionType.h"
#include "common/config/ALCImageRect.h"

#include <cstdint>
#include <optional>
#include <string_view>

// A pan and zoom over an illustration: the view glides from the start
// rectangle to the end rectangle. Setting either rectangle, even to none,
// makes the motion CUSTOM; users test hasStartRect and hasEndRect.
class ALCImageMotion {
public:
    ALCImageMotion() = default;
    ALCImageMotion(std::optional<ALCImageRect> start, std::optional<ALCImageRect> end);
    // From the rectangles' text forms; a text without exactly four numbers
    // gives no rectangle.
    ALCImageMotion(std::string_view start, std::string_view end);
    ALCImageMotion(int32_t imageWidth, int32_t imageHeight, std::optional<ALCImageRect> start,
                   std::optional<ALCImageRect> end);

    // The picture's size when known; 0 otherwise.
    int32_t getImageWidth() const { return mImageWidth; }
    void setImageWidth(int32_t width) { mImageWidth = width; }
    int32_t getImageHeight() const { return mImageHeight; }
    void setImageHeight(int32_t height) { mImageHeight = height; }

    const std::optional<ALCImageRect>& getStartRect() const { return mStartRect; }
    bool hasStartRect() const { return mStartRect.has_value(); }
    void setStartRect(std::optional<ALCImageRect> rect);
    void setStartRect(std::string_view text);

    const std::optional<ALCImageRect>& getEndRect() const { return mEndRect; }
    bool hasEndRect() const { return mEndRect.has_value(); }
    void setEndRect(std::optional<ALCImageRect> rect);
    void setEndRect(std::string_view text);

    // Four numbers separated by spaces (a decimal comma is accepted) in the
    // order left, top, width, height; none unless there are exactly four.
    static std::optional<ALCImageRect> getRectFromString(std::string_view text);

    ALCImageMotionType getMotionType() const { return mMotionType; }
    void setMotionType(ALCImageMotionType type) { mMotionType = type; }

private:
    ALCImageMotionType mMotionType = ALCImageMotionType::NONE;
    int32_t mImageWidth = 0;
    int32_t mImageHeight = 0;
    std::optional<ALCImageRect> mStartRect;
    std::optional<ALCImageRect> mEndRect;
};
