#pragma once

#include <cstdint>

class ALSTimings;

namespace vellumry::model {

// What the book model asks of the application's wrapper of one chapter's
// audio (its files or its background sound).
class ChapterAudio {
public:
    virtual ~ChapterAudio() = default;

    virtual bool hasTimings() const = 0;
    virtual ALSTimings* timings() = 0;
    virtual bool hasFilename() const = 0;
    // For audio split into several files: the milliseconds of the files
    // before the current one; 0 otherwise.
    virtual int64_t precedingFilesDuration() const = 0;
};

} // namespace vellumry::model
