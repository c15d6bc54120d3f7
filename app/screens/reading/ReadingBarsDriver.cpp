// Which of the reading screen's bars show when: the navigation bar's items
// by state, the chapter audio bar, the picture book's audio bar, and the bar
// of selection actions in place of the bar of highlight pens.
#include "app/screens/reading/ReadingBarsDriver.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/screens/framework/CommonViewController.h"
#include "app/screens/reading/ReadingBars.h"
#include "app/screens/reading/ReadingScreenModes.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/services/ChapterAudioAdapter.h"
#include "app/services/Contents.h"
#include "app/services/EditionServices.h"
#include "app/services/InterfaceTexts.h"
#include "app/services/Scripture.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"

#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace vellumry::reading {

namespace {

using Constants = model::Constants;

// Whether the navigation bar offers the chapter button for the book.
bool showChapterButton(model::Book& book, bool featureOn) {
    if (!featureOn) {
        return false;
    }
    const int32_t count = book.chapterCount() + (book.hasIntroduction() ? 1 : 0);
    const ALSBook* core = book.getBook();
    if (count == 1 && core != nullptr && core->isGlossary()) {
        return false;
    }
    ALSChapter* current = book.currentCoreChapter();
    if (current == nullptr) {
        return false;
    }
    return count != 1 || current->hasNumber();
}

// Whether the book's current audio comes in several files.
bool hasMultipleAudioFiles(const model::Book& book) {
    auto* audio = dynamic_cast<services::ChapterAudioAdapter*>(book.media().currentAudioInfo());
    return audio != nullptr && audio->audioInfo().hasMultipleAudioFiles();
}

void setVisibleItems(const std::vector<QToolButton*>& all, const std::vector<QToolButton*>& shown) {
    for (QToolButton* button : all) {
        button->setVisible(std::find(shown.begin(), shown.end(), button) != shown.end());
    }
}

} // namespace

ReadingBarsDriver::ReadingBarsDriver(screens::CommonViewController& screen, ReadingBarsHost& host,
                                     ReadingScreenState& state, ReadingBars& bars, ReadingScreenModes& modes)
    : mScreen(screen), mHost(host), mState(state), mBars(bars), mModes(modes) {}

void ReadingBarsDriver::setNavigationButtons(const NavigationButtons& buttons) {
    mButtons = buttons;
    showItems(navigationItems(Constants::audioStateNoAudio));
}

void ReadingBarsDriver::showItems(const NavigationItems& items) {
    // The items stand in the bar in the order of every list; those left
    // out are hidden.
    setVisibleItems({mButtons.home, mButtons.menu, mButtons.contentsTitle, mButtons.book, mButtons.chapter},
                    items.left);
    setVisibleItems({mButtons.audio, mButtons.audioOff}, items.right);
}

ReadingBarsDriver::NavigationItems ReadingBarsDriver::navigationItems(std::string_view audioState) const {
    services::Contents* contents = mHost.contents();
    model::BookCollection* collection = mScreen.scripture().currentBookCollection();
    model::Book* current = collection != nullptr ? collection->currentBook() : nullptr;
    const bool hasContentsScreen = contents != nullptr && contents->hasContentsScreen();
    const bool home =
        hasContentsScreen || (current != nullptr && current->media().isSongBook() && !mHost.songListShows());
    const bool chapter =
        current != nullptr &&
        showChapterButton(*current, services::editionHasFeature(mScreen.scripture(), "show-chapter-number-on-app-bar"));

    NavigationItems items;
    if (audioState == Constants::audioStateContents) {
        const bool back = contents != nullptr && contents->hasPreviousScreens();
        items.left = {back ? mButtons.home : mButtons.menu, mButtons.contentsTitle};
        return items;
    }
    const bool audioOn = audioState == Constants::audioStateOn;
    if (!audioOn && audioState != Constants::audioStateOff && audioState != Constants::audioStateNoAudio) {
        return items;
    }
    items.left = {home ? mButtons.home : mButtons.menu, mButtons.book};
    if (chapter) {
        items.left.push_back(mButtons.chapter);
    }
    if (audioState != Constants::audioStateNoAudio &&
        services::editionHasFeature(mScreen.scripture(), "audio-allow-turn-on-off")) {
        items.right.push_back(audioOn ? mButtons.audioOff : mButtons.audio);
    }
    return items;
}

ReadingBarsDriver::NavigationItems ReadingBarsDriver::shownNavigationItems() const {
    NavigationItems shown;
    for (QToolButton* button :
         {mButtons.home, mButtons.menu, mButtons.contentsTitle, mButtons.book, mButtons.chapter}) {
        if (button != nullptr && !button->isHidden()) {
            shown.left.push_back(button);
        }
    }
    for (QToolButton* button : {mButtons.audio, mButtons.audioOff}) {
        if (button != nullptr && !button->isHidden()) {
            shown.right.push_back(button);
        }
    }
    return shown;
}

void ReadingBarsDriver::updateNavigationBar() {
    if (mButtons.contentsTitle == nullptr) {
        return;
    }
    std::string_view state = Constants::audioStateNoAudio;
    if (mState.displayingContents) {
        state = Constants::audioStateContents;
        hideAudioBar(true);
    } else if (!mState.currentChapterHasAudio) {
        mState.audioOn = false;
        hideAudioBar(true);
    } else if (mState.audioOn && !mState.fullscreen) {
        state = Constants::audioStateOn;
        hideAudioBar(false);
        if (ScripturePageViewController* page = mState.currentPageView) {
            page->updateGeometry();
        }
    } else {
        state = Constants::audioStateOff;
        hideAudioBar(true);
    }
    showItems(navigationItems(state));
    // The desktop's own page-turn buttons: the contents screen has no pages
    // beside it.
    mButtons.previous->setVisible(!mState.displayingContents);
    mButtons.next->setVisible(!mState.displayingContents);
    mModes.setNeedsStatusBarAppearanceUpdate();
}

bool ReadingBarsDriver::isPictureBookLandscape() const {
    if (mHost.shownBook() == nullptr || !mHost.shownBook()->media().isStoryBook()) {
        return false;
    }
    return !mModes.currentTraits().isPortrait();
}

void ReadingBarsDriver::hideAudioBar(bool hide) {
    const bool landscape = isPictureBookLandscape();
    if (hide) {
        mBars.hideAudioButtons(true);
        mBars.hidePositionView(true);
        if (!(landscape && mHost.shownBook()->media().currentChapterHasAudio())) {
            mHost.hideImageAudioView(true);
        }
        return;
    }
    if (landscape) {
        // In landscape a picture book offers only its own audio bar.
        mBars.hideAudioButtons(true);
        mBars.hidePositionView(true);
        return;
    }
    mBars.hideAudioButtons(false);
    const bool timedOrSplit = mHost.shownBook() != nullptr &&
                              (mHost.shownBook()->media().hasTimings() || hasMultipleAudioFiles(*mHost.shownBook()));
    mBars.hidePositionView(timedOrSplit);
    mHost.hideImageAudioView(true);
}

void ReadingBarsDriver::updateBars() {
    updateNavigationBar();
    updateActionBar();
}

void ReadingBarsDriver::updateActionBar() {
    if (mBars.taskActionBar() == nullptr) {
        return;
    }
    if (mState.displayingContents) {
        hideActionBar(true);
        mBars.hideColorBar(true);
        return;
    }
    ReadingBars::Actions actions;
    actions.play = mState.currentChapterHasAudio &&
                   services::editionHasFeature(mScreen.scripture(), "text-select-play-audio") &&
                   mHost.shownBook() != nullptr && mHost.shownBook()->media().hasTimings();
    actions.highlight = services::editionHasFeature(mScreen.scripture(), "annotation-highlights");
    actions.note = services::editionHasFeature(mScreen.scripture(), "annotation-notes");
    actions.bookmark = services::editionHasFeature(mScreen.scripture(), "annotation-bookmarks");
    actions.copy = services::editionHasFeature(mScreen.scripture(), "text-select-copy");
    actions.share = services::editionHasFeature(mScreen.scripture(), "text-select-share");
    // The interface's own words where it has them.
    if (services::EditionServices* services = mScreen.scripture().services()) {
        actions.noteWords = QString::fromStdString(services->texts().localizedString("Annotation_Note_Add"));
        actions.shareWords = QString::fromStdString(services->texts().localizedString("Annotation_Menu_Share"));
    }
    mBars.showActions(actions);
    hideActionBar(!mHost.hasSelection());
}

void ReadingBarsDriver::followSelection() {
    if (mBars.taskActionBar() == nullptr || mBars.colorBar() == nullptr || mState.displayingContents) {
        return;
    }
    if (mHost.hasSelection()) {
        if (mBars.colorBar()->isHidden()) {
            hideActionBar(false);
        }
        return;
    }
    mBars.hideColorBar(true);
    hideActionBar(true);
}

void ReadingBarsDriver::hideActionBar(bool hide) {
    mBars.hideActionBar(hide);
    if (hide) {
        // In full screen the audio bar stays away with the navigation bar.
        if (mState.audioOn && !mState.fullscreen) {
            hideAudioBar(false);
        }
    } else {
        mBars.hideColorBar(true);
    }
}

} // namespace vellumry::reading
