#pragma once

#include <cstddef>

namespace vellumry {

// Counts the steps a pass over text takes (bytes looked at, items visited),
// so that a test can check that the work grows in step with the input
// without timing anything. Passes take it as an optional pointer.
class WorkMeter {
public:
    void add(std::size_t steps) { mSteps += steps; }
    std::size_t steps() const { return mSteps; }

private:
    std::size_t mSteps = 0;
};

// Adds to the meter when there is one.
inline void addWork(WorkMeter* meter, std::size_t steps) {
    if (meter != nullptr) {
        meter->add(steps);
    }
}

} // namespace vellumry
