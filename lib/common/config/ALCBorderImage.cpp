/*
 * Builds border pieces; the shorter constructor goes through the full one, so the position and
 * orientation are set in one place and the rest by the base class.
 */
#include "common/config/ALCBorderImage.h"

ALCBorderImage::ALCBorderImage(std::string_view filename, std::optional<ALCBorderPosition> position,
                               std::optional<ALCImageOrientation> orientation, int32_t width, int32_t height)
    : ALCImage(filename, width, height), mPosition(position), mOrientation(orientation) {}

ALCBorderImage::ALCBorderImage(std::optional<ALCBorderPosition> position,
                               std::optional<ALCImageOrientation> orientation)
    : ALCBorderImage("", position, orientation, 0, 0) {}
