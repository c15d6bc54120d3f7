/*
 * Takes the reader from the bar's buttons into a picker and back to the place picked. A button
 * press starts a segue on the screen's navigator, prepare anchors and fills the picker on the way
 * out, and deliverReturn passes the way back on to the select methods. Where a pick has to drop
 * playing audio or kept scroll positions, that happens before ReadingPlace is moved, so nothing of
 * the old place carries over.
 */
#include "app/screens/reading/ReadingPickers.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/Segue.h"
#include "app/screens/navigation/BookCollectionViewController.h"
#include "app/screens/navigation/ChapterCollectionViewController.h"
#include "app/screens/reading/AudioTimings.h"
#include "app/screens/reading/ReadingBarsDriver.h"
#include "app/screens/reading/ReadingListening.h"
#include "app/screens/reading/ReadingPaging.h"
#include "app/screens/reading/ReadingPlace.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/services/FeatureSwitches.h"
#include "app/services/Scripture.h"

#include <QToolButton>

#include <string>

namespace vellumry::reading {

namespace {
constexpr std::string_view kSelectBookSegue = "selectBook";
constexpr std::string_view kSelectChapterSegue = "selectChapter";
} // namespace

ReadingPickers::ReadingPickers(Parts parts)
    : mPlace(parts.place), mBarsDriver(parts.barsDriver), mScreen(parts.screen), mAudio(parts.audio),
      mState(parts.state), mScripture(parts.scripture), mPaging(parts.paging) {}

void ReadingPickers::selectBookPressed() {
    if (screens::Navigator* shown = mScreen.navigator()) {
        shown->performSegue(kSelectBookSegue, mScreen);
    }
}

void ReadingPickers::selectChapterPressed() {
    // The screen is asked before the segue runs, so a press does nothing where it refuses; the
    // book picker opens without such a question.
    if (screens::Navigator* shown = mScreen.navigator();
        shown != nullptr && mScreen.shouldPerformSegue(kSelectChapterSegue)) {
        shown->performSegue(kSelectChapterSegue, mScreen);
    }
}

bool ReadingPickers::shouldPerformSegue(std::string_view identifier) const {
    if (identifier == kSelectChapterSegue) {
        return services::editionHasFeature(mScripture, "show-chapter-selector");
    }
    return true;
}

bool ReadingPickers::prepare(screens::Segue& segue) {
    if (segue.identifier == kSelectBookSegue) {
        // Audio stops as the book picker opens, which is why selectBook stops none itself. Opening
        // the chapter picker leaves it playing.
        mAudio.stopAudioIfChapterHasAudio();
        segue.anchor.view = mBarsDriver.bookButton();
        return true;
    }
    if (segue.identifier == kSelectChapterSegue) {
        segue.anchor.view = mBarsDriver.chapterButton();
        // The picker can be wrapped in another screen, so the book goes to the controller visible
        // inside it. Without a collection the picker is given a null book.
        screens::Screen& destination = screens::visibleControllerOrSelf(*segue.destination);
        if (auto* chapters = dynamic_cast<navigation::ChapterCollectionViewController*>(&destination)) {
            model::BookCollection* collection = mScripture.currentBookCollection();
            chapters->setCurrentBook(collection != nullptr ? collection->currentBook() : nullptr);
        }
        return true;
    }
    return false;
}

bool ReadingPickers::deliverReturn(std::string_view action, const screens::Segue& segue) {
    return navigation::deliverPickerReturn(*this, action, segue);
}

// Verse 0 means none was picked and leaves mVerseNumber as it was. With chapter 5 shown, a pick of
// chapter 0 and verse 16 stores "16" and goes to chapter 5. The verse is stored first so that it
// is in place when goToChapter runs.
void ReadingPickers::goToPickedChapter(const navigation::ChapterCollectionViewController& source) {
    if (source.selectedVerse() != 0) {
        mState.mVerseNumber = std::to_string(source.selectedVerse());
    }
    const auto chapter = source.selectedChapter() != 0 ? static_cast<int32_t>(source.selectedChapter())
                                                       : static_cast<int32_t>(mState.chapterNumber);
    mPlace.goToChapter(chapter);
}

void ReadingPickers::selectBook(const navigation::BookCollectionViewController& source) {
    mPaging.resetScrollOffsets();
    mPlace.setBookNumber(static_cast<int>(source.bookIndex()));
}

void ReadingPickers::selectChapter(const navigation::ChapterCollectionViewController& source) {
    mAudio.stopChapterAudio();
    goToPickedChapter(source);
}

// Chapter 0 is the introduction. It needs its own way in, because goToPickedChapter reads 0 as
// "keep the shown chapter".
void ReadingPickers::selectIntroduction() {
    mPlace.setChapterNumber(0);
}

void ReadingPickers::selectBookAndChapter(const navigation::ChapterCollectionViewController& source) {
    mAudio.stopChapterAudio();
    mPaging.resetScrollOffsets();
    mState.setInitialChapter = false;
    // When the book cannot be shown, the picked chapter and verse are dropped with it: they mean
    // nothing in another book.
    if (mPlace.showBookNumber(static_cast<int>(source.bookIndex()))) {
        goToPickedChapter(source);
    }
}

void ReadingPickers::selectBookAndIntroduction(const navigation::ChapterCollectionViewController& source) {
    mAudio.stopChapterAudio();
    mPaging.resetScrollOffsets();
    if (mPlace.showBookNumber(static_cast<int>(source.bookIndex()))) {
        mPlace.setChapterNumber(0);
    }
}

} // namespace vellumry::reading
