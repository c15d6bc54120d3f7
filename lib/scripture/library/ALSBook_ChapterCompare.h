#pragma once

#include "scripture/library/ALSChapter.h"

// Orders chapters by their numbers.
class ALSBook_ChapterCompare {
public:
    // 1, -1 or 0 as the first number is greater, smaller or equal.
    int compare(const ALSChapter& first, const ALSChapter& second) const {
        const int32_t a = first.getChapterNumber();
        const int32_t b = second.getChapterNumber();
        return a > b ? 1 : (a < b ? -1 : 0);
    }
    // The "less than" form that the standard sorts take.
    bool operator()(const ALSChapter& first, const ALSChapter& second) const { return compare(first, second) < 0; }
};
