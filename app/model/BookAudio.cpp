// A book's audio, images, picture-book pages and songs.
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

// Gives whole minutes, the seconds left over and the total in whole seconds; fractions of a second
// are dropped. For 125500 the total is 125, the minutes are 2 and the rest is 125 - 120, so the
// result is {2, 5, 125}.
Book::MinutesSeconds fromMilliseconds(int64_t milliseconds) {
    const int64_t seconds = milliseconds / 1000;
    return {milliseconds / 60000, seconds - (milliseconds / 60000) * 60, seconds};
}

// A null list gives nullopt, while an empty list gives an empty vector, so callers can tell the
// two apart. The items are copied into the new vector.
std::optional<std::vector<ALSSongItem>> songArray(const ALSSongItems* items) {
    if (items == nullptr) {
        return std::nullopt;
    }
    return std::vector<ALSSongItem>(items->begin(), items->end());
}

} // namespace

// Number 0 stands for the introduction. The image methods below look their chapter up here, so
// they share that rule and must handle a null result.
ALSChapter* Book::chapterForImage(int32_t number) {
    if (number == 0) {
        return introductionChapter();
    }
    return chapter(number);
}

bool Book::hasImage(int32_t number) {
    ALSChapter* found = chapterForImage(number);
    return found != nullptr && found->hasImage();
}

// The first string is the plain filename, the second the same name with the collection's prefix in
// front. Both are empty when the chapter is missing or has no image filename.
std::pair<std::string, std::string> Book::imageFilename(int32_t number) {
    ALSChapter* found = chapterForImage(number);
    if (found == nullptr || found->getImageFilename().empty()) {
        return {};
    }
    const std::string& filename = found->getImageFilename();
    BookCollection* collection = bookCollection();
    // Without a core wrapper collection the prefix is empty, and both halves of the pair are then
    // the same name.
    const std::string prefix =
        collection != nullptr ? ALSAppLibrary::getImageFilenamePrefix(collection->alsBookCollection(), mBook) : "";
    return {filename, prefix + filename};
}

bool Book::hasImageMotion(int32_t number) {
    ALSChapter* found = chapterForImage(number);
    return found != nullptr && found->hasImageMotion();
}

ALCImageMotion* Book::imageMotion(int32_t number) {
    ALSChapter* found = chapterForImage(number);
    return found != nullptr ? found->getImageMotion() : nullptr;
}

bool Book::currentChapterHasAudio() const {
    return mScripture.scriptureFactory().hasAudio(mBook, currentCoreChapter());
}

// The factory's answer is not enough: mCurrentAudioInfo must be set too, which audioInfo() does,
// and it must name a file.
bool Book::hasAudio() const {
    return currentChapterHasAudio() && mCurrentAudioInfo != nullptr && mCurrentAudioInfo->hasFilename();
}

// Finds the core record of the current chapter and replaces mCurrentAudioInfo with a new object
// made from it. The book owns the result, so a pointer from an earlier call is no longer valid
// after the next one.
ChapterAudio* Book::audioInfo() {
    ALSChapter* current = currentCoreChapter();
    ALSAudioInfo* record = mBook != nullptr ? mBook->getAudioInfoForAudioFileAndTimings(current) : nullptr;
    if (record == nullptr) {
        // Dropping the old object keeps hasAudio(), hasTimings() and the timing lookups from
        // answering for a chapter shown earlier.
        mCurrentAudioInfo.reset();
        return nullptr;
    }
    // Timings are loaded only when the record names a timing file and holds none yet, so a
    // repeated call for the same chapter does not load them again.
    if (record->hasTimingFilename() && !record->hasTimings()) {
        mScripture.audioManager().loadAudioTimingsForChapter(mBook, current);
    }
    mCurrentAudioInfo = mScripture.makeChapterAudio(*record, false);
    return mCurrentAudioInfo.get();
}

// Walks back from the current chapter to the one whose background audio is still meant to play. If
// chapters 5 and 4 both continue and 3 does not, chapter 5 gets the audio of chapter 3 and true.
// The caller owns the returned object, and mCurrentAudioInfo is left alone.
std::pair<std::unique_ptr<ChapterAudio>, bool> Book::backgroundAudioInfo() {
    ALSChapter* chapterNow = currentCoreChapter();
    ALSAudioInfo* record = chapterNow != nullptr ? chapterNow->getAudioInfo() : nullptr;
    if (record == nullptr) {
        return {nullptr, false};
    }
    bool stepped = false;
    while (AISAudioFileManagerIOS::getBackgroundMode(*record) == Constants::backgroundModeContinue) {
        const int32_t earlier = chapterNow->getChapterNumber() - 1;
        // An invalid number makes chapterNow null and so record null too; the return below then
        // ends the walk before either is used again.
        chapterNow = isValidChapter(earlier) ? chapter(earlier) : nullptr;
        record = chapterNow != nullptr ? chapterNow->getAudioInfo() : nullptr;
        stepped = true;
        if (record == nullptr) {
            // Null with true means that the walk went back and found no audio record, unlike the
            // null with false above, where the current chapter itself has none.
            return {nullptr, true};
        }
    }
    return {mScripture.makeChapterAudio(*record, true), stepped};
}

bool Book::hasTimings() const { return mCurrentAudioInfo != nullptr && mCurrentAudioInfo->hasTimings(); }

// Writes lastTimingEnd to the core record first, then looks the position up in the timings of
// mCurrentAudioInfo. Without timings neither step happens.
ALSTiming* Book::currentTiming(int32_t position, int32_t lastTimingEnd) {
    if (!hasTimings()) {
        return nullptr;
    }
    if (ALSAudioInfo* record = mBook->getAudioInfoForAudioFileAndTimings(currentCoreChapter())) {
        AISAudioFileManagerIOS::setLastTimingEnd(*record, lastTimingEnd);
    }
    ALSTimings* timings = mCurrentAudioInfo->timings();
    return timings != nullptr ? timings->getCurrentTiming(position) : nullptr;
}

ALSTiming* Book::timing(std::string_view label) {
    if (mCurrentAudioInfo == nullptr) {
        return nullptr;
    }
    ALSTimings* timings = mCurrentAudioInfo->timings();
    return timings != nullptr ? timings->getTimingFromLabel(label) : nullptr;
}

// Needs the timings that audioInfo() puts in place, and does nothing when there are none or when
// the chapter lookup gives null.
void Book::addTextToTimings() {
    ALSChapter* current = currentChapterWithoutIntroduction();
    if (!hasTimings() || current == nullptr) {
        return;
    }
    ALSTimings* timings = mCurrentAudioInfo->timings();
    const bool headings = timings != nullptr && timings->hasHeadingLevelTimings();
    mScripture.audioManager().addTextToTimings(*mBook, *current, headings);
}

bool Book::hasBorder(int32_t number) {
    ALSChapter* found = chapter(number);
    return mScripture.scriptureFactory().hasBorder(mBook, found);
}

bool Book::isSingleAudioFileStoryBook() const { return ALSBook::isSingleAudioFileStoryBook(mBook); }

// Reads the maximum height of story images. A missing book and a value of 0 both lead to the
// default, so 0 cannot be used as a real setting.
int32_t Book::featureInteger() const {
    const int32_t height = mBook != nullptr ? mBook->getFeatures().getIntegerValue("story-image-max-height") : 0;
    return height == 0 ? Constants::storyImageMaxHeightDefault : height;
}

bool Book::hasVerseNumbers() const { return mBook != nullptr && mBook->hasVerseNumbers(); }

Book::MinutesSeconds Book::totalAudioDuration() const {
    return mBook != nullptr ? fromMilliseconds(mBook->getTotalAudioDuration()) : MinutesSeconds{};
}

// The core book counts in milliseconds, so 90 seconds are passed on as 90000. The answer is 0
// without a book.
int32_t Book::pageNumber(int64_t audioPositionSeconds) const {
    return mBook != nullptr ? mBook->getPageNumberFromAudioPosition(audioPositionSeconds * 1000) : 0;
}

Book::MinutesSeconds Book::audioPagePosition(int32_t page) const {
    if (mBook == nullptr) {
        return {};
    }
    // The duration of the preceding files is added to the page's start when audio info is set. A
    // start of 5000 after 60000 of earlier files makes 65000, returned as {1, 5, 65}.
    int64_t start = mBook->getAudioPagePosition(page);
    if (mCurrentAudioInfo != nullptr) {
        start += mCurrentAudioInfo->precedingFilesDuration();
    }
    return fromMilliseconds(start);
}

std::optional<std::vector<ALSSongItem>> Book::songItemsByTitle() const {
    return mBook != nullptr ? songArray(mBook->getSongItemsByTitle()) : std::nullopt;
}

// This list comes by reference, so only a missing book gives nullopt; the list by title comes as a
// pointer and may itself be null.
std::optional<std::vector<ALSSongItem>> Book::songItemsByNumber() const {
    return mBook != nullptr ? songArray(&mBook->getSongItemsByNumber()) : std::nullopt;
}

bool Book::isSongBook() const { return ALSBook::isSongBook(mBook); }

} // namespace vellumry::model
