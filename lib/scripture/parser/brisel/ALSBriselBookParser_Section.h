#pragma once

#include <cstddef>

// One range of a page's text to cut out, as byte offsets: from its first
// byte up to (not including) `mEnd`.
class ALSBriselBookParser_Section {
public:
    ALSBriselBookParser_Section(std::size_t start, std::size_t end) : mStart(start), mEnd(end) {}

    std::size_t getStart() const { return mStart; }
    std::size_t getEnd() const { return mEnd; }

private:
    std::size_t mStart;
    std::size_t mEnd;
};
