/*
 * Keeps a running count of the bytes held by passing each allocation through glibc's own
 * functions. Blocks handed out raise gHeld and, when it passes the mark, gPeak; blocks given back
 * lower gHeld alone. startHeapCount sets both ground and peak to what is held now, so it must come
 * before the work, and heapPeakAboveStart after it.
 */
#include "HeapPeak.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

// glibc's own allocator, under the names it keeps for those who replace it.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<std::size_t> gHeld{0};
std::atomic<std::size_t> gGround{0};
std::atomic<std::size_t> gPeak{0};

void* counted(void* block) {
    if (block != nullptr) {
        const std::size_t held =
            gHeld.fetch_add(malloc_usable_size(block), std::memory_order_relaxed) + malloc_usable_size(block);
        std::size_t peak = gPeak.load(std::memory_order_relaxed);
        // A failed exchange reloads peak, so the loop ends once another thread has stored a higher
        // one.
        while (held > peak && !gPeak.compare_exchange_weak(peak, held, std::memory_order_relaxed)) {
        }
    }
    return block;
}

void uncounted(void* block) {
    if (block != nullptr) {
        gHeld.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
    }
}

} // namespace

extern "C" {

void* malloc(std::size_t size) {
    return counted(__libc_malloc(size));
}

void* calloc(std::size_t count, std::size_t size) {
    return counted(__libc_calloc(count, size));
}

void* realloc(void* block, std::size_t size) {
    // Read before the call, since the old block may be gone after it.
    const std::size_t old = block == nullptr ? 0 : malloc_usable_size(block);
    void* moved = __libc_realloc(block, size);
    // Null for a size above 0 is a failure that leaves the old block held, so the count stays.
    // Otherwise a block grown from 100 usable bytes to 300 takes off 100 and adds 300.
    if (moved != nullptr || size == 0) {
        gHeld.fetch_sub(old, std::memory_order_relaxed);
        counted(moved);
    }
    return moved;
}

void* memalign(std::size_t alignment, std::size_t size) {
    return counted(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return counted(__libc_memalign(alignment, size));
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    void* block = counted(__libc_memalign(alignment, size));
    if (block == nullptr) {
        return ENOMEM;
    }
    *out = block;
    return 0;
}

void free(void* block) {
    // Comes first because the size can only be asked of a block not yet freed.
    uncounted(block);
    __libc_free(block);
}

} // extern "C"

namespace vellumry::bench {

void startHeapCount() {
    const std::size_t held = gHeld.load(std::memory_order_relaxed);
    gGround.store(held, std::memory_order_relaxed);
    gPeak.store(held, std::memory_order_relaxed);
}

std::size_t heapPeakAboveStart() {
    return gPeak.load(std::memory_order_relaxed) - gGround.load(std::memory_order_relaxed);
}

} // namespace vellumry::bench
