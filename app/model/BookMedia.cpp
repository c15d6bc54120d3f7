// A book's audio, images, picture-book pages and songs.
#include "app/model/BookMedia.h"

#include "app/model/Book.h"

#include "app/model/BookCollection.h"
#include "app/model/ChapterAudio.h"
#include "app/model/Constants.h"
#include "app/model/ScriptureFactory.h"
#include "app/model/ScriptureServices.h"
#include "platform/scripture/AISAudioFileManagerIOS.h"
#include "scripture/audio/ALSAudioInfo.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"

namespace vellumry::model {

namespace {

// Integer division drops the rest: 125,500 ms gives 125 whole seconds and 2 minutes, then 125 -
// 120 = 5 seconds within the minute, so {2, 5, 125}.
BookMedia::MinutesSeconds fromMilliseconds(int64_t milliseconds) {
    const int64_t seconds = milliseconds / 1000;
    return {milliseconds / 60000, seconds - (milliseconds / 60000) * 60, seconds};
}

// Keeps a missing list apart from an empty one: null gives no value, an empty list an empty
// vector. The result is the caller's own copy.
std::optional<std::vector<ALSSongItem>> songArray(const ALSSongItems* items) {
    if (items == nullptr) {
        return std::nullopt;
    }
    return std::vector<ALSSongItem>(items->begin(), items->end());
}

} // namespace

BookMedia::BookMedia(Book& book, ScriptureServices& scripture) : mBook(book), mScripture(scripture) {}

// Defined here, where ChapterAudio is a complete type; the header only declares it, and destroying
// the unique_ptr needs the full type.
BookMedia::~BookMedia() = default;

ALSChapter* BookMedia::chapterForImage(int32_t number) {
    if (number == 0) {
        return mBook.introductionChapter();
    }
    return mBook.chapter(number);
}

bool BookMedia::hasImage(int32_t number) {
    ALSChapter* found = chapterForImage(number);
    return found != nullptr && found->hasImage();
}

std::pair<std::string, std::string> BookMedia::imageFilename(int32_t number) {
    ALSChapter* found = chapterForImage(number);
    // A missing chapter and an empty file name end the same way, with two empty texts.
    if (found == nullptr || found->getImageFilename().empty()) {
        return {};
    }
    const std::string& filename = found->getImageFilename();
    BookCollection* collection = mBook.bookCollection();
    // Without a collection the prefix is empty and both texts of the pair are equal.
    const std::string prefix =
        collection != nullptr ? ALSAppLibrary::getImageFilenamePrefix(collection->alsBookCollection(), mBook.getBook())
                              : "";
    return {filename, prefix + filename};
}

bool BookMedia::hasImageMotion(int32_t number) {
    ALSChapter* found = chapterForImage(number);
    return found != nullptr && found->hasImageMotion();
}

ALCImageMotion* BookMedia::imageMotion(int32_t number) {
    ALSChapter* found = chapterForImage(number);
    return found != nullptr ? found->getImageMotion() : nullptr;
}

bool BookMedia::currentChapterHasAudio() const {
    return mScripture.scriptureFactory().hasAudio(mBook.getBook(), mBook.currentCoreChapter());
}

// mCurrentAudioInfo is filled only by audioInfo(), so this stays false until that has been called
// and has found a record.
bool BookMedia::hasAudio() const {
    return currentChapterHasAudio() && mCurrentAudioInfo != nullptr && mCurrentAudioInfo->hasFilename();
}

// Builds a new wrapper on each call and keeps it as the current one. The former wrapper is
// destroyed, so pointers handed out earlier by this method or currentAudioInfo() must not be used
// afterwards.
ChapterAudio* BookMedia::audioInfo() {
    ALSChapter* current = mBook.currentCoreChapter();
    ALSAudioInfo* record =
        mBook.getBook() != nullptr ? mBook.getBook()->getAudioInfoForAudioFileAndTimings(current) : nullptr;
    // Dropping the old wrapper keeps hasAudio(), hasTimings() and timing() from answering with
    // another chapter's audio.
    if (record == nullptr) {
        mCurrentAudioInfo.reset();
        return nullptr;
    }
    // Timings are loaded on first need, before the wrapper is made; a record that already has them
    // is not loaded again.
    if (record->hasTimingFilename() && !record->hasTimings()) {
        mScripture.audioManager().loadAudioTimingsForChapter(mBook.getBook(), current);
    }
    mCurrentAudioInfo = mScripture.makeChapterAudio(*record, false);
    return mCurrentAudioInfo.get();
}

// Walks back through the chapters while their sound is marked as continuing. If chapters 5 and 4
// continue and 3 has its own sound, chapter 5 gets the sound of 3 and true.
std::pair<std::unique_ptr<ChapterAudio>, bool> BookMedia::backgroundAudioInfo() {
    ALSChapter* chapterNow = mBook.currentCoreChapter();
    ALSAudioInfo* record = chapterNow != nullptr ? chapterNow->getAudioInfo() : nullptr;
    if (record == nullptr) {
        return {nullptr, false};
    }
    bool stepped = false;
    while (AISAudioFileManagerIOS::getBackgroundMode(*record) == Constants::backgroundModeContinue) {
        const int32_t earlier = chapterNow->getChapterNumber() - 1;
        // The number falls by one each round and an invalid one gives null, so the walk ends at
        // the latest before the first valid chapter.
        chapterNow = mBook.isValidChapter(earlier) ? mBook.chapter(earlier) : nullptr;
        record = chapterNow != nullptr ? chapterNow->getAudioInfo() : nullptr;
        stepped = true;
        if (record == nullptr) {
            // The walk found no record to carry on from: there is no sound, yet the flag tells
            // that earlier chapters were tried.
            return {nullptr, true};
        }
    }
    // The caller owns this wrapper; mCurrentAudioInfo is left as it was.
    return {mScripture.makeChapterAudio(*record, true), stepped};
}

bool BookMedia::hasTimings() const {
    return mCurrentAudioInfo != nullptr && mCurrentAudioInfo->hasTimings();
}

ALSTiming* BookMedia::currentTiming(int32_t position, int32_t lastTimingEnd) {
    if (!hasTimings()) {
        return nullptr;
    }
    // The end is stored on the current chapter's record before the lookup, and stays there even
    // when no timing matches the position.
    if (ALSAudioInfo* record = mBook.getBook()->getAudioInfoForAudioFileAndTimings(mBook.currentCoreChapter())) {
        AISAudioFileManagerIOS::setLastTimingEnd(*record, lastTimingEnd);
    }
    ALSTimings* timings = mCurrentAudioInfo->timings();
    return timings != nullptr ? timings->getCurrentTiming(position) : nullptr;
}

ALSTiming* BookMedia::timing(std::string_view label) {
    if (mCurrentAudioInfo == nullptr) {
        return nullptr;
    }
    ALSTimings* timings = mCurrentAudioInfo->timings();
    return timings != nullptr ? timings->getTimingFromLabel(label) : nullptr;
}

void BookMedia::addTextToTimings() {
    ALSChapter* current = mBook.currentChapterWithoutIntroduction();
    if (!hasTimings() || current == nullptr) {
        return;
    }
    ALSTimings* timings = mCurrentAudioInfo->timings();
    // A missing timing list counts as one without heading-level timings.
    const bool headings = timings != nullptr && timings->hasHeadingLevelTimings();
    mScripture.audioManager().addTextToTimings(*mBook.getBook(), *current, headings);
}

// Looks the chapter up directly and not through chapterForImage(), so 0 is not turned into the
// introduction here.
bool BookMedia::hasBorder(int32_t number) {
    ALSChapter* found = mBook.chapter(number);
    return mScripture.scriptureFactory().hasBorder(mBook.getBook(), found);
}

bool BookMedia::isStoryBook() const {
    return ALSBook::isStoryBook(mBook.getBook());
}

bool BookMedia::isSingleAudioFileStoryBook() const {
    return ALSBook::isSingleAudioFileStoryBook(mBook.getBook());
}

int32_t BookMedia::featureInteger() const {
    const int32_t height =
        mBook.getBook() != nullptr ? mBook.getBook()->getFeatures().getIntegerValue("story-image-max-height") : 0;
    // 0 stands for "not set", whether the book is missing or the feature has that value, and gives
    // the default.
    return height == 0 ? Constants::storyImageMaxHeightDefault : height;
}

bool BookMedia::hasVerseNumbers() const {
    return mBook.getBook() != nullptr && mBook.getBook()->hasVerseNumbers();
}

BookMedia::MinutesSeconds BookMedia::totalAudioDuration() const {
    return mBook.getBook() != nullptr ? fromMilliseconds(mBook.getBook()->getTotalAudioDuration()) : MinutesSeconds{};
}

int32_t BookMedia::pageNumber(int64_t audioPositionSeconds) const {
    // The caller counts in seconds, the book in milliseconds: 90 is asked as 90,000.
    return mBook.getBook() != nullptr ? mBook.getBook()->getPageNumberFromAudioPosition(audioPositionSeconds * 1000)
                                      : 0;
}

BookMedia::MinutesSeconds BookMedia::audioPagePosition(int32_t page) const {
    if (mBook.getBook() == nullptr) {
        return {};
    }
    int64_t start = mBook.getBook()->getAudioPagePosition(page);
    if (mCurrentAudioInfo != nullptr) {
        // For audio split into files, the time of the files before the current one is added: a
        // start of 15,000 ms after 60,000 ms gives 75,000 ms, so {1, 15, 75}.
        start += mCurrentAudioInfo->precedingFilesDuration();
    }
    return fromMilliseconds(start);
}

std::optional<std::vector<ALSSongItem>> BookMedia::songItemsByTitle() const {
    return mBook.getBook() != nullptr ? songArray(mBook.getBook()->getSongItemsByTitle()) : std::nullopt;
}

std::optional<std::vector<ALSSongItem>> BookMedia::songItemsByNumber() const {
    // This list comes by reference, so with a book there is always a value, possibly empty; the
    // list by title may be null.
    return mBook.getBook() != nullptr ? songArray(&mBook.getBook()->getSongItemsByNumber()) : std::nullopt;
}

bool BookMedia::isSongBook() const {
    return ALSBook::isSongBook(mBook.getBook());
}

} // namespace vellumry::model
