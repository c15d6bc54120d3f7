#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace vellumry {

// The timeline of a picture book played page by page: the pages' audio one
// after another with a second of silence between two pages. Pages are the
// book's chapters, numbered from 1. Times are milliseconds.
class PictureBookTimeline {
public:
    static constexpr int64_t kPageGapMs = 1000;

    // One page in the book's chapter order, with the length of its audio (0
    // when the page has none).
    struct Page {
        int32_t number = 0;
        int64_t audioMs = 0;
    };

    // The audio length with the gaps between `pageCount` pages; a length below
    // 1 stays as it is (a book without audio has no timeline).
    static int64_t withPageGaps(int64_t audioMs, std::size_t pageCount);
    // Pages narrated one file each: the sum of their audio, with the gaps.
    static int64_t totalDuration(std::span<const Page> pages);
    // Where the page starts: the audio and gaps of every other page listed
    // before it; 0 when no page has that number.
    static int64_t pageStart(std::span<const Page> pages, int32_t pageNumber);
    // A book narrated in one file, whose timings mark where each page's
    // narration begins: that place plus the gaps before the page (0 without an
    // audio entry, never below 0).
    static int64_t singleFilePageStart(bool hasAudioEntry, std::optional<int64_t> firstTimingStartMs,
                                       int32_t pageNumber);
    // The greatest page number from 1 to `pageCount` that starts at or before
    // the position; 0 when none does.
    static int32_t pageAtPosition(int32_t pageCount, int64_t positionMs,
                                  const std::function<int64_t(int32_t)>& pageStartOf);
};

} // namespace vellumry
