/*
 * Lays the pages of a picture book on one millisecond timeline and finds the page at a position.
 * The page starts reach pageAtPosition through a callback, so it does not depend on how they are
 * worked out.
 */
#include "scripture/library/PictureBookTimeline.h"

#include <algorithm>

namespace vellumry {

int64_t PictureBookTimeline::withPageGaps(int64_t audioMs, std::size_t pageCount) {
    // The count is unsigned, so taking 1 from a count of 0 would wrap to a huge number.
    if (audioMs < 1 || pageCount < 2) {
        return audioMs;
    }
    return audioMs + static_cast<int64_t>(pageCount - 1) * kPageGapMs;
}

int64_t PictureBookTimeline::totalDuration(std::span<const Page> pages) {
    int64_t audioMs = 0;
    for (const Page& page : pages) {
        audioMs += page.audioMs;
    }
    return withPageGaps(audioMs, pages.size());
}

int64_t PictureBookTimeline::pageStart(std::span<const Page> pages, int32_t pageNumber) {
    int64_t position = 0;
    for (const Page& page : pages) {
        if (page.number == pageNumber) {
            return position;
        }
        // A page without audio still adds its gap. With pages of 3000 and 5000 ms, page 2 starts
        // at 4000 and the total is 9000.
        position += page.audioMs + kPageGapMs;
    }
    return 0;
}

int64_t PictureBookTimeline::singleFilePageStart(bool hasAudioEntry, std::optional<int64_t> firstTimingStartMs,
                                                 int32_t pageNumber) {
    if (!hasAudioEntry) {
        return 0;
    }
    // Page 1 has no gap before it; page 3 with a first timing of 7000 starts at 9000.
    const int64_t gaps = (static_cast<int64_t>(pageNumber) - 1) * kPageGapMs;
    return std::max<int64_t>(0, firstTimingStartMs.value_or(0) + gaps);
}

int32_t PictureBookTimeline::pageAtPosition(int32_t pageCount, int64_t positionMs,
                                            const std::function<int64_t(int32_t)>& pageStartOf) {
    int32_t found = 0;
    // The scan goes on past a page that starts too late, since nothing here requires starts to
    // rise with the number.
    for (int32_t page = 1; page <= pageCount; ++page) {
        if (pageStartOf(page) <= positionMs) {
            found = page;
        }
    }
    return found;
}

} // namespace vellumry
