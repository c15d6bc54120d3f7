#pragma once

#include "builder/parser/usx/ALSUsxChapter.h"
#include "builder/parser/usx/ALSUsxParas.h"
#include "common/utils/OwnedList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A book read from a USX file: its code, the paragraphs before the first
// chapter sorted into headers, titles and introduction, and its chapters in
// document order (a repeated chapter number gives a second chapter).
class ALSUsxBook {
public:
    ALSUsxBook() = default;

    // None until a book element gives it.
    const std::optional<std::string>& getBookCode() const { return mBookCode; }
    void setBookCode(std::string_view code) { mBookCode = std::string(code); }

    ALSUsxParas& getHeaderParas() { return mHeaderParas; }
    const ALSUsxParas& getHeaderParas() const { return mHeaderParas; }
    ALSUsxParas& getTitleParas() { return mTitleParas; }
    const ALSUsxParas& getTitleParas() const { return mTitleParas; }
    ALSUsxParas& getIntroParas() { return mIntroParas; }
    const ALSUsxParas& getIntroParas() const { return mIntroParas; }
    bool hasIntroParas() const { return !mIntroParas.empty(); }

    const vellumry::OwnedList<ALSUsxChapter>& getChapters() const { return mChapters; }
    // Appends a new chapter and answers it.
    ALSUsxChapter& addChapter(int32_t chapterNumber) { return mChapters.emplace(chapterNumber); }

    // ":" or "." as the first parallel-passage paragraph ("r") of the
    // chapters writes its references; none when no such paragraph tells.
    std::optional<std::string> getChapterVerseSeparator() const;

private:
    std::optional<std::string> mBookCode;
    ALSUsxParas mHeaderParas;
    ALSUsxParas mTitleParas;
    ALSUsxParas mIntroParas;
    vellumry::OwnedList<ALSUsxChapter> mChapters;
};
