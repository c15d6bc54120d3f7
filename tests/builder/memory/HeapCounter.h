#pragma once

#include <cstddef>

namespace vellumry::test {

// The bytes that operator new has handed out and not taken back, and the
// most of them since the last resetPeak. Counts every allocation of the
// program that links HeapCounter.cpp (which replaces operator new), and
// only those: libraries that call malloc themselves are not seen.
std::size_t liveHeapBytes();
std::size_t peakHeapBytes();
void resetPeak();

// The peak above the live bytes at construction, while the object lives.
class HeapPeak {
public:
    HeapPeak() : mBaseline(liveHeapBytes()) { resetPeak(); }
    std::size_t aboveStart() const { return peakHeapBytes() - mBaseline; }

private:
    std::size_t mBaseline;
};

} // namespace vellumry::test
