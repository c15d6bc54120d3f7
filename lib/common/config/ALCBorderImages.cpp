/*
 * Adds border pieces to an owned list and finds the piece for a given place and screen
 * orientation.
 */
#include "common/config/ALCBorderImages.h"

ALCBorderImage& ALCBorderImages::add(std::string_view filename, std::optional<ALCBorderPosition> position,
                                     std::optional<ALCImageOrientation> orientation, int32_t width, int32_t height) {
    return mImages.emplace(filename, position, orientation, width, height);
}

ALCBorderImage& ALCBorderImages::add(std::optional<ALCBorderPosition> position,
                                     std::optional<ALCImageOrientation> orientation) {
    return mImages.emplace(position, orientation);
}

const ALCBorderImage* ALCBorderImages::getImage(ALCBorderPosition position, ALCImageOrientation orientation) const {
    return mImages.findFirst([position, orientation](const ALCBorderImage& image) {
        // An absent optional never equals a value, so a piece lacking its position or orientation
        // cannot match. Of two equal pairs, the one added earlier wins.
        return image.getPosition() == position && image.getOrientation() == orientation;
    });
}
