#pragma once

#include "scripture/misc/ALSSongItem.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ALSChapter;
class ALSTiming;
class ALCImageMotion;

namespace vellumry::model {

class Book;
class ChapterAudio;
class ScriptureServices;

// A book's chapter audio and its timings, its chapter images, its picture
// book pages and its songs. Chapter numbers are the book's: 0 is the
// introduction. Main thread only.
class BookMedia {
public:
    // Minutes, seconds within the minute, and whole seconds.
    struct MinutesSeconds {
        int64_t minutes = 0;
        int64_t seconds = 0;
        int64_t totalSeconds = 0;
        friend bool operator==(const MinutesSeconds&, const MinutesSeconds&) = default;
    };

    // `book` owns the media; `scripture` outlives both.
    BookMedia(Book& book, ScriptureServices& scripture);
    ~BookMedia();
    BookMedia(const BookMedia&) = delete;
    BookMedia& operator=(const BookMedia&) = delete;

    // --- Images ---
    bool hasImage(int32_t number);
    // The image's file name, and the same with the collection's and book's
    // prefix; two empty texts without an image.
    std::pair<std::string, std::string> imageFilename(int32_t number);
    bool hasImageMotion(int32_t number);
    ALCImageMotion* imageMotion(int32_t number);
    bool hasBorder(int32_t number);

    // --- Audio and timings ---
    bool hasAudio() const;
    bool currentChapterHasAudio() const;
    ChapterAudio* currentAudioInfo() const { return mCurrentAudioInfo.get(); }
    ChapterAudio* audioInfo();
    // The background sound to play, and whether it carries on from an
    // earlier chapter.
    std::pair<std::unique_ptr<ChapterAudio>, bool> backgroundAudioInfo();
    bool hasTimings() const;
    ALSTiming* currentTiming(int32_t position, int32_t lastTimingEnd);
    ALSTiming* timing(std::string_view label);
    void addTextToTimings();

    // --- Picture books and songs ---
    bool isStoryBook() const;
    bool isSingleAudioFileStoryBook() const;
    int32_t featureInteger() const;
    bool hasVerseNumbers() const;
    MinutesSeconds totalAudioDuration() const;
    int32_t pageNumber(int64_t audioPositionSeconds) const;
    MinutesSeconds audioPagePosition(int32_t page) const;
    std::optional<std::vector<ALSSongItem>> songItemsByTitle() const;
    std::optional<std::vector<ALSSongItem>> songItemsByNumber() const;
    bool isSongBook() const;

private:
    // The chapter of `number` for the image questions: the introduction for
    // 0 (when there is one), else the loaded chapter.
    ALSChapter* chapterForImage(int32_t number);

    Book& mBook;
    ScriptureServices& mScripture;
    std::unique_ptr<ChapterAudio> mCurrentAudioInfo;
};

} // namespace vellumry::model
