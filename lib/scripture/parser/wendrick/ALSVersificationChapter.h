#pragma once

#include <cstdint>

// The number of verses of one chapter, by its last verse number (0 when not
// given).
class ALSVersificationChapter {
public:
    explicit ALSVersificationChapter(int32_t chapterNumber) : mChapterNumber(chapterNumber) {}
    ALSVersificationChapter(int32_t chapterNumber, int32_t maxVerseNumber)
        : mChapterNumber(chapterNumber), mMaxVerseNumber(maxVerseNumber) {}

    int32_t getChapterNumber() const { return mChapterNumber; }
    void setChapterNumber(int32_t chapterNumber) { mChapterNumber = chapterNumber; }
    int32_t getMaxVerseNumber() const { return mMaxVerseNumber; }
    void setMaxVerseNumber(int32_t maxVerseNumber) { mMaxVerseNumber = maxVerseNumber; }

private:
    int32_t mChapterNumber = 0;
    int32_t mMaxVerseNumber = 0;
};
