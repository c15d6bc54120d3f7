#pragma once

#include "common/config/ALCBorderPosition.h"
#include "common/config/ALCImage.h"
#include "common/config/ALCImageOrientation.h"

#include <cstdint>
#include <optional>
#include <string_view>

// One piece of the page border for one screen orientation. The position or
// orientation is none when the app definition's text named no known one;
// such a piece is never chosen.
class ALCBorderImage : public ALCImage {
public:
    ALCBorderImage(std::string_view filename, std::optional<ALCBorderPosition> position,
                   std::optional<ALCImageOrientation> orientation, int32_t width, int32_t height);
    // An empty file name and size 0 x 0, to be filled in.
    ALCBorderImage(std::optional<ALCBorderPosition> position, std::optional<ALCImageOrientation> orientation);

    std::optional<ALCBorderPosition> getPosition() const { return mPosition; }
    void setPosition(std::optional<ALCBorderPosition> position) { mPosition = position; }
    std::optional<ALCImageOrientation> getOrientation() const { return mOrientation; }
    void setOrientation(std::optional<ALCImageOrientation> orientation) { mOrientation = orientation; }

private:
    std::optional<ALCBorderPosition> mPosition;
    std::optional<ALCImageOrientation> mOrientation;
};
