#include "app/platform/Animator.h"

#include <algorithm>

namespace vellumry::platform {

double easedProgress(Easing easing, double linearProgress) {
    const double t = std::clamp(linearProgress, 0.0, 1.0);
    switch (easing) {
    case Easing::Linear:
        return t;
    case Easing::EaseInOut:
        // Cubic, symmetric about the middle.
        return t < 0.5 ? 4 * t * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) * (2 - 2 * t) / 2;
    case Easing::EaseOut:
        return 1 - (1 - t) * (1 - t) * (1 - t);
    }
    return t;
}

} // namespace vellumry::platform
