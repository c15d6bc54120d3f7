/*
 * Stores the start and end rectangles of a motion, given either as rectangles or as text. Text is
 * parsed by getRectFromString and passed on to the rectangle setters, which mark the motion
 * CUSTOM. A type chosen with setMotionType must therefore be set after the rectangles, or it is
 * overwritten.
 */
#include "common/config/ALCImageMotion.h"

#include "common/utils/ALCStringUtils.h"

#include <vector>

ALCImageMotion::ALCImageMotion(std::optional<ALCImageRect> start, std::optional<ALCImageRect> end) {
    setStartRect(start);
    setEndRect(end);
    mMotionType = ALCImageMotionType::CUSTOM;
}

ALCImageMotion::ALCImageMotion(std::string_view start, std::string_view end) {
    setStartRect(start);
    setEndRect(end);
    mMotionType = ALCImageMotionType::CUSTOM;
}

ALCImageMotion::ALCImageMotion(int32_t imageWidth, int32_t imageHeight, std::optional<ALCImageRect> start,
                               std::optional<ALCImageRect> end)
    : ALCImageMotion(start, end) {
    mImageWidth = imageWidth;
    mImageHeight = imageHeight;
}

void ALCImageMotion::setStartRect(std::optional<ALCImageRect> rect) {
    mStartRect = rect;
    mMotionType = ALCImageMotionType::CUSTOM;
}

void ALCImageMotion::setStartRect(std::string_view text) {
    setStartRect(getRectFromString(text));
}

void ALCImageMotion::setEndRect(std::optional<ALCImageRect> rect) {
    mEndRect = rect;
    mMotionType = ALCImageMotionType::CUSTOM;
}

void ALCImageMotion::setEndRect(std::string_view text) {
    setEndRect(getRectFromString(text));
}

std::optional<ALCImageRect> ALCImageMotion::getRectFromString(std::string_view text) {
    const std::vector<float> numbers = ALCStringUtils::getFloatNumbersFromString(text);
    // "0 0 640 480" gives a rectangle at the origin, 640 wide and 480 high; three or five numbers
    // give none, and a setter called with such text clears the old rectangle.
    if (numbers.size() != 4) {
        return std::nullopt;
    }
    return ALCImageRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}
