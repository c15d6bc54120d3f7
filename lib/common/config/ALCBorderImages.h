#pragma once

#include "common/config/ALCBorderImage.h"
#include "common/utils/OwnedList.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

// The pieces of the decorative page border, with the size of the whole
// border design that the pieces are scaled against.
class ALCBorderImages {
public:
    using iterator = vellumry::OwnedList<ALCBorderImage>::iterator;
    using const_iterator = vellumry::OwnedList<ALCBorderImage>::const_iterator;

    ALCBorderImages() = default;

    // Both append a piece, whatever pieces are there already.
    ALCBorderImage& add(std::string_view filename, std::optional<ALCBorderPosition> position,
                        std::optional<ALCImageOrientation> orientation, int32_t width, int32_t height);
    ALCBorderImage& add(std::optional<ALCBorderPosition> position, std::optional<ALCImageOrientation> orientation);

    // The first piece for that position and orientation.
    const ALCBorderImage* getImage(ALCBorderPosition position, ALCImageOrientation orientation) const;
    ALCBorderImage* getImage(ALCBorderPosition position, ALCImageOrientation orientation) {
        return const_cast<ALCBorderImage*>(std::as_const(*this).getImage(position, orientation));
    }

    int32_t getTotalWidth() const { return mTotalWidth; }
    void setTotalWidth(int32_t width) { mTotalWidth = width; }
    int32_t getTotalHeight() const { return mTotalHeight; }
    void setTotalHeight(int32_t height) { mTotalHeight = height; }

    std::size_t size() const { return mImages.size(); }
    bool empty() const { return mImages.empty(); }
    ALCBorderImage* get(std::size_t index) { return mImages.get(index); }
    const ALCBorderImage* get(std::size_t index) const { return mImages.get(index); }
    // Removes that very piece.
    bool remove(const ALCBorderImage* image) { return mImages.remove(image); }
    void clear() { mImages.clear(); }

    iterator begin() { return mImages.begin(); }
    iterator end() { return mImages.end(); }
    const_iterator begin() const { return mImages.begin(); }
    const_iterator end() const { return mImages.end(); }

private:
    vellumry::OwnedList<ALCBorderImage> mImages;
    int32_t mTotalWidth = 0;
    int32_t mTotalHeight = 0;
};
