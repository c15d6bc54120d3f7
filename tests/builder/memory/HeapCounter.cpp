/*
 * Replaces the global operator new and delete so that tests can measure heap use. The replaced
 * operators go through allocate and release, which add and subtract the requested sizes in two
 * atomic counters shared by all threads. The query functions read those counters, and resetPeak
 * lowers the peak to the bytes live at that moment.
 */
#include "HeapCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> gLive{0};
std::atomic<std::size_t> gPeak{0};

// Each block starts with its size, kept in a header as large as malloc's
// alignment so that the block handed out stays aligned.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* allocate(std::size_t size) {
    void* block = std::malloc(size + kHeader);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    *static_cast<std::size_t*>(block) = size;
    const std::size_t live = gLive.fetch_add(size) + size;
    std::size_t peak = gPeak.load();
    // A failed exchange reloads peak with the current value, so the loop ends as soon as another
    // thread has stored a peak at least as high.
    while (live > peak && !gPeak.compare_exchange_weak(peak, live)) {
    }
    return static_cast<char*>(block) + kHeader;
}

void release(void* pointer) noexcept {
    if (pointer == nullptr) {
        return;
    }
    // Steps back to the address malloc returned, which free needs and where the size is kept.
    void* block = static_cast<char*>(pointer) - kHeader;
    gLive.fetch_sub(*static_cast<std::size_t*>(block));
    std::free(block);
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}

void* operator new[](std::size_t size) {
    return allocate(size);
}

void operator delete(void* pointer) noexcept {
    release(pointer);
}

void operator delete[](void* pointer) noexcept {
    release(pointer);
}

void operator delete(void* pointer, std::size_t /*size*/) noexcept {
    release(pointer);
}

void operator delete[](void* pointer, std::size_t /*size*/) noexcept {
    release(pointer);
}

namespace vellumry::test {

std::size_t liveHeapBytes() {
    return gLive.load();
}

std::size_t peakHeapBytes() {
    return gPeak.load();
}

void resetPeak() {
    gPeak.store(gLive.load());
}

} // namespace vellumry::test
