#pragma once

#include "builder/parser/usx/ALSUsxChapter.h"
#include "builder/parser/usx/ALSUsxParas.h"
#include "common/utils/OwnedList.h"
#include "common/utils/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A book read from a USX file: its code, the paragraphs before the first
// chapter sorted into headers, titles, introduction and the rest, and its
// chapters in document order (a repeated chapter number gives a second
// chapter). What the reader could not carry into USFM is kept as warnings.
class ALSUsxBook {
public:
    ALSUsxBook() = default;

    // None until a book element gives it.
    const std::optional<std::string>& getBookCode() const { return mBookCode; }
    void setBookCode(std::string_view code) { mBookCode = std::string(code); }
    // The text of the book element, which USFM writes after the code on the
    // "\id" line; "" when there is none.
    const std::string& getBookDescription() const { return mBookDescription; }
    void setBookDescription(std::string_view description) { mBookDescription = std::string(description); }

    // The version of USX the document says it is written in ("3.1"); ""
    // when it does not say.
    const std::string& getUsxVersion() const { return mUsxVersion; }
    void setUsxVersion(std::string_view version) { mUsxVersion = std::string(version); }

    ALSUsxParas& getHeaderParas() { return mHeaderParas; }
    const ALSUsxParas& getHeaderParas() const { return mHeaderParas; }
    ALSUsxParas& getTitleParas() { return mTitleParas; }
    const ALSUsxParas& getTitleParas() const { return mTitleParas; }
    ALSUsxParas& getIntroParas() { return mIntroParas; }
    const ALSUsxParas& getIntroParas() const { return mIntroParas; }
    bool hasIntroParas() const { return !mIntroParas.empty(); }
    // Paragraphs before the first chapter that are none of the above:
    // remarks, chapter labels, peripheral matter, verses of a book without
    // chapter elements.
    ALSUsxParas& getOtherParas() { return mOtherParas; }
    const ALSUsxParas& getOtherParas() const { return mOtherParas; }

    // Appends a paragraph before the first chapter to one of the four lists
    // above and remembers where it stands in the document.
    ALSUsxPara& addFrontPara(ALSUsxParas& paras, std::string_view style);
    // Every paragraph before the first chapter, in document order.
    const std::vector<const ALSUsxPara*>& getFrontParas() const { return mFrontParas; }

    const vellumry::OwnedList<ALSUsxChapter>& getChapters() const { return mChapters; }
    // Appends a new chapter and answers it.
    ALSUsxChapter& addChapter(int32_t chapterNumber) { return mChapters.emplace(chapterNumber); }

    // ":" or "." as the first parallel-passage paragraph ("r") of the
    // chapters writes its references; none when no such paragraph tells.
    std::optional<std::string> getChapterVerseSeparator() const;

    // What the USFM written from the book leaves out, each with the line of
    // the USX where it stands (PROBLEM results without a file name), in the
    // order of the lines; warnings of one line in the order they came.
    const std::vector<vellumry::Result>& getWarnings() const { return mWarnings; }
    void addWarning(vellumry::Result warning);

private:
    std::optional<std::string> mBookCode;
    std::string mBookDescription;
    std::string mUsxVersion;
    ALSUsxParas mHeaderParas;
    ALSUsxParas mTitleParas;
    ALSUsxParas mIntroParas;
    ALSUsxParas mOtherParas;
    std::vector<const ALSUsxPara*> mFrontParas;
    vellumry::OwnedList<ALSUsxChapter> mChapters;
    std::vector<vellumry::Result> mWarnings;
};
