#pragma once

#include "common/config/ALCAudioFileInfo.h"

#include <cstdint>
#include <utility>

class ALSBook;

// One audio file waiting to be downloaded: the chapter it plays for and the
// file's description (name, source, size, address). The book is not owned.
class ALSAudioDownloadItem {
public:
    ALSAudioDownloadItem(ALSBook* book, int32_t chapterNumber, ALCAudioFileInfo fileInfo)
        : mBook(book), mChapterNumber(chapterNumber), mFileInfo(std::move(fileInfo)) {}

    ALSBook* getBook() const { return mBook; }
    void setBook(ALSBook* book) { mBook = book; }
    int32_t getChapterNumber() const { return mChapterNumber; }
    void setChapterNumber(int32_t number) { mChapterNumber = number; }
    const ALCAudioFileInfo& getFileInfo() const { return mFileInfo; }
    void setFileInfo(ALCAudioFileInfo fileInfo) { mFileInfo = std::move(fileInfo); }

private:
    ALSBook* mBook;
    int32_t mChapterNumber;
    ALCAudioFileInfo mFileInfo;
};
