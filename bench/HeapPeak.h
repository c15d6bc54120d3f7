#pragma once

#include <cstddef>

// The most heap memory a piece of work holds at once. Linking HeapPeak.cpp
// replaces the C library's allocation functions in the whole program, so
// that every library's blocks are counted (FreeType's, Brotli's, the C++
// library's), each by the size the allocator gave it.
namespace vellumry::bench {

// Starts a count: what the program holds now is the ground.
void startHeapCount();

// The most held above that ground at once since the count started.
std::size_t heapPeakAboveStart();

} // namespace vellumry::bench
