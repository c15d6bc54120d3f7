/*
 * Answers the calls that pages and reading parts make on the screen by passing them to the part
 * that does the work: place and paging for navigation, the bars and their driver for layout, the
 * listening part for sound. Most methods forward arguments and results unchanged. The rest add a
 * null check, choose between two parts, or combine several, as the reload of the current page
 * does. Shared state is read afresh from mState at each call, so nothing is cached here.
 */
#include "app/screens/reading/ReadingRequests.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/screens/annotations/NoteEditor.h"
#include "app/screens/framework/CommonViewController.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/reading/AudioTimings.h"
#include "app/screens/reading/PictureBookAudioBar.h"
#include "app/screens/reading/ReadingBars.h"
#include "app/screens/reading/ReadingListening.h"
#include "app/screens/reading/ReadingPaging.h"
#include "app/screens/reading/ReadingPlace.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScenePush.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/SongListOverlay.h"
#include "app/services/Scripture.h"

#include <utility>

namespace vellumry::reading {

ReadingRequests::ReadingRequests(Parts parts)
    : mScreen(parts.screen), mState(parts.state), mPlace(parts.place), mPaging(parts.paging),
      mListening(parts.listening), mSelection(parts.selection), mBars(parts.bars), mBarsDriver(parts.barsDriver),
      mModes(parts.modes), mSongList(parts.songList) {}

// --- The place -------------------------------------------------------------

model::Book* ReadingRequests::shownBook() const {
    return mPlace.shownBook();
}

ScripturePageViewController* ReadingRequests::currentPage() const {
    // May be null, so callers test it first, as reloadCurrentPageHtml does.
    return mState.currentPageView;
}

services::Contents* ReadingRequests::contents() const {
    return mPlace.contents();
}

bool ReadingRequests::goToChapter(int32_t chapter) {
    return mPlace.goToChapter(chapter);
}

bool ReadingRequests::nextChapter() {
    return mPaging.nextChapter();
}

bool ReadingRequests::previousChapter() {
    return mPaging.previousChapter();
}

void ReadingRequests::setChapterNumber(int chapterNumber) {
    mPlace.setChapterNumber(chapterNumber);
}

void ReadingRequests::goToReference(const ALSReference& reference, bool highlightVerse) {
    mPlace.goToReference(reference, highlightVerse);
}

void ReadingRequests::goToLinkedPlace(const ALSReference& reference) {
    mPlace.goToLinkedPlace(reference);
}

void ReadingRequests::showCurrentChapter() {
    mPlace.showCurrentChapter();
}

void ReadingRequests::updateNavigationItems() {
    mPlace.updateNavigationItems();
}

void ReadingRequests::rebuildCurrentChapter() {
    mPlace.rebuildCurrentChapter();
}

// Makes the HTML of the chapter already on the page anew and puts it into the same page object,
// without turning a page. Does nothing when there is no page, the page has no chapter number yet,
// or no book is shown.
void ReadingRequests::reloadCurrentPageHtml() {
    ScripturePageViewController* page = currentPage();
    model::Book* book = shownBook();
    if (page == nullptr || !page->chapterNumber() || book == nullptr) {
        return;
    }
    // One call makes the text of both panes from the same chapter number, so the panes cannot end
    // up on different chapters.
    auto [html, html2] = mPaging.pageHtml(*book, *page->chapterNumber(), mPlace.shownPane2Book(), false);
    // The page shown again keeps the reader's place.
    KeptPlace place = page->scrolling().keepPlace();
    // The place has to be taken before either pane receives new HTML; read afterwards, it could
    // describe the new text and not where the reader was.
    page->setPane2Html(std::move(html2));
    page->setHtml(std::move(html));
    page->scrolling().scrollOnLoadTo(std::move(place));
}

void ReadingRequests::paneRestsAtVerse(bool pane1, std::optional<int32_t> verse) {
    mPlace.paneRestsAtVerse(pane1, verse);
}

screens::Screen* ReadingRequests::readingScreen() {
    return &mScreen;
}

void ReadingRequests::pushScene(std::string_view sceneId, const std::function<void(screens::Screen&)>& setUp) {
    // The qualifier is needed: inside the class the bare name finds this two-argument member,
    // which hides the namespace's function, and the call with three arguments would not compile.
    reading::pushScene(mScreen, sceneId, setUp);
}

void ReadingRequests::pushNoteEditor(const std::function<void(annotations::NoteEditor&)>& setUp) {
    // The lambda holds setUp by reference, so it may run only while this call is in progress.
    // Storing it for later would leave a dangling reference.
    pushScene(model::Constants::editNoteControllerId, [&setUp](screens::Screen& screen) {
        // If the scene's screen is of another type the cast gives null and setUp is skipped.
        if (auto* editor = dynamic_cast<annotations::NoteEditor*>(&screen)) {
            setUp(*editor);
        }
    });
}

// --- The bars --------------------------------------------------------------

void ReadingRequests::handlePageTap() {
    // With the navigation bar showing, a tap makes toggleFullScreen set fullscreen to true and
    // hide that bar; if audio is on, the modes then ask their host to hide the audio bar as well.
    // While contents are displayed a tap changes nothing.
    if (!mState.displayingContents) {
        mModes.toggleFullScreen();
    }
}

void ReadingRequests::showNavigationBar() {
    // mState.fullscreen is not changed here. The next toggle reads the bar itself, so after this
    // call a tap hides the bar even if the flag still says true.
    if (screens::NavigationController* navigation = mScreen.navigationController()) {
        navigation->setNavigationBarHidden(false);
    }
}

void ReadingRequests::updateBars() {
    // ReadingScreenModes calls this last on a change of shape, after it has set audioOn and
    // fullscreen.
    mBarsDriver.updateBars();
}

void ReadingRequests::setActionBarHidden(bool hidden) {
    if (mBars.taskActionBar() != nullptr) {
        mBarsDriver.hideActionBar(hidden);
    }
}

void ReadingRequests::setColorBarHidden(bool hidden) {
    if (mBars.colorBar() != nullptr) {
        mBars.hideColorBar(hidden);
    }
}

void ReadingRequests::followSelection() {
    mBarsDriver.followSelection();
}

void ReadingRequests::setAudioBarHidden(bool hidden) {
    // Unlike hideAudioBar, this one is ignored until the divider line exists and a book is shown.
    if (mBars.audioDividerLine() != nullptr && shownBook() != nullptr) {
        mBarsDriver.hideAudioBar(hidden);
    }
}

void ReadingRequests::hideAudioBar(bool hide) {
    mBarsDriver.hideAudioBar(hide);
}

void ReadingRequests::hideImageAudioView(bool hide) {
    // The bars and the picture book's audio bar are given the same state value, and placeAt runs
    // on hiding as well as on showing.
    mBars.hideImageAudioView(hide, mState.audioViewVisibleConstraintValue);
    mListening.pictureBook().placeAt(mState.audioViewVisibleConstraintValue);
}

bool ReadingRequests::isPictureBookLandscape() const {
    return mBarsDriver.isPictureBookLandscape();
}

bool ReadingRequests::hasSelection() const {
    return mSelection.hasSelection();
}

void ReadingRequests::showSavedNoteEditor() {
    mSelection.showSavedNoteEditor();
}

bool ReadingRequests::songListShows() const {
    return mSongList.isShowing();
}

// --- Listening -------------------------------------------------------------

double ReadingRequests::storyBookPageDuration(int32_t chapter) {
    return mListening.pictureBook().pageDuration(chapter);
}

void ReadingRequests::setCurrentTiming(const std::string& label, model::Book& book) {
    mListening.timings().queueTiming(label, book);
}

void ReadingRequests::turnAudioOff() {
    mListening.turnAudioOff();
}

void ReadingRequests::playFromVerse(const std::string& verseId) {
    // The verse id serves unchanged as the timing label.
    mListening.timings().playFromLabel(verseId);
}

void ReadingRequests::playAudioClip(ALCAudioFileInfo& clip) {
    mListening.playAudioClip(clip);
}

void ReadingRequests::revealImageAudioBar() {
    mListening.pictureBook().reveal();
}

} // namespace vellumry::reading
