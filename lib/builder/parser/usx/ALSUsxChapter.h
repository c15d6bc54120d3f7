#pragma once

#include "builder/parser/usx/ALSUsxParas.h"

#include <cstdint>

// One chapter of a USX book: its number and the paragraphs that follow its
// chapter element.
class ALSUsxChapter {
public:
    explicit ALSUsxChapter(int32_t chapterNumber) : mChapterNumber(chapterNumber) {}

    int32_t getChapterNumber() const { return mChapterNumber; }
    ALSUsxParas& getParas() { return mParas; }
    const ALSUsxParas& getParas() const { return mParas; }

private:
    int32_t mChapterNumber;
    ALSUsxParas mParas;
};
