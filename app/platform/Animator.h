#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace vellumry::platform {

// How an animation's progress runs over its duration.
enum class Easing {
    Linear,
    // Slow start and slow end.
    EaseInOut,
    // Fast start that settles gently, as sheets and alerts move in.
    EaseOut,
};

// The eased progress, 0 to 1, for a linear progress of 0 to 1 (clamped).
double easedProgress(Easing easing, double linearProgress);

// Runs animations on the main loop: over its duration an animation reports
// its eased progress, 0 to 1, to a step callback, which moves whatever it
// animates (a view's opacity, scale or position); the last step reports 1.
// Every callback runs on the main loop, never inside the call to `animate`.
class Animator {
public:
    using AnimationId = std::uint64_t;
    using Step = std::function<void(double progress)>;
    // Told whether the animation ran to its end (false when stopped).
    using Completion = std::function<void(bool finished)>;

    virtual ~Animator() = default;

    virtual AnimationId animate(std::chrono::milliseconds duration, Easing easing, Step step,
                                Completion completion) = 0;
    // Stops a running animation where it is and runs its completion with
    // false; false when it has already ended or never existed.
    virtual bool stop(AnimationId id) = 0;
};

} // namespace vellumry::platform
