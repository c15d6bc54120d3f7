#pragma once

#include "builder/parser/usx/ALSUsxParas.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// One chapter of a USX book: its number, the numbers it is also known by,
// and the paragraphs that follow its chapter element.
class ALSUsxChapter {
public:
    explicit ALSUsxChapter(int32_t chapterNumber) : mChapterNumber(chapterNumber) {}

    int32_t getChapterNumber() const { return mChapterNumber; }
    ALSUsxParas& getParas() { return mParas; }
    const ALSUsxParas& getParas() const { return mParas; }

    // The number of the chapter in another versification ("\ca"); none
    // when the chapter element gives none.
    const std::optional<std::string>& getAltNumber() const { return mAltNumber; }
    void setAltNumber(std::string number) { mAltNumber = std::move(number); }
    // The chapter's number as printed ("\cp"), a letter for instance.
    const std::optional<std::string>& getPubNumber() const { return mPubNumber; }
    void setPubNumber(std::string number) { mPubNumber = std::move(number); }

private:
    int32_t mChapterNumber;
    ALSUsxParas mParas;
    std::optional<std::string> mAltNumber;
    std::optional<std::string> mPubNumber;
};
