#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// An image file that the app definition names, with the size it gives, and
// the size the image has been scaled to (0 x 0 when not scaled).
class ALCImage {
public:
    // The file name stays absent until set.
    ALCImage() = default;
    ALCImage(std::string_view filename, int32_t width, int32_t height);

    const std::optional<std::string>& getFilename() const { return mFilename; }
    void setFilename(std::string_view filename) { mFilename = std::string(filename); }
    int32_t getWidth() const { return mWidth; }
    void setWidth(int32_t width) { mWidth = width; }
    int32_t getHeight() const { return mHeight; }
    void setHeight(int32_t height) { mHeight = height; }

    // "1024 x 500".
    std::string getDimensionString() const;
    // A square image is portrait.
    bool isPortrait() const { return mHeight >= mWidth; }
    bool isLandscape() const { return mWidth > mHeight; }

    void setResizedDimension(int32_t width, int32_t height);
    int32_t getResizedWidth() const { return mResizedWidth; }
    int32_t getResizedHeight() const { return mResizedHeight; }
    bool isResized() const { return mResizedWidth >= 1 && mResizedHeight > 0; }

    // Width divided by height; 0 when the height is below 1.
    float getWidthHeightRatio() const;

private:
    std::optional<std::string> mFilename;
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    int32_t mResizedWidth = 0;
    int32_t mResizedHeight = 0;
};
