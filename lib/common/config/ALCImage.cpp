/*
 * Fills in an image's name and sizes and derives its size text and proportions.
 */
#include "common/config/ALCImage.h"

ALCImage::ALCImage(std::string_view filename, int32_t width, int32_t height)
    : mFilename(std::string(filename)), mWidth(width), mHeight(height) {}

std::string ALCImage::getDimensionString() const {
    return std::to_string(mWidth) + " x " + std::to_string(mHeight);
}

void ALCImage::setResizedDimension(int32_t width, int32_t height) {
    mResizedWidth = width;
    mResizedHeight = height;
}

float ALCImage::getWidthHeightRatio() const {
    if (mHeight < 1) {
        return 0.0F;
    }
    // Both sides are converted first, as whole-number division would turn 1024 by 500 into 2
    // instead of 2.048.
    return static_cast<float>(mWidth) / static_cast<float>(mHeight);
}
