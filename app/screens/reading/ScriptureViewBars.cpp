// The reading screen's bars: the navigation bar's items by state, the
// chapter audio bar, the picture book's audio bar and title strip, the bar
// of selection actions and the bar of highlight pens, each shown at its
// height or hidden at 0.

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/ChapterAudioAdapter.h"
#include "app/services/ColorHelpers.h"
#include "app/services/Contents.h"
#include "app/services/EditionServices.h"
#include "app/services/ImageHelpers.h"
#include "app/services/InterfaceTexts.h"
#include "app/services/Scripture.h"
#include "common/config/style/ALCStyle.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"

#include <QAction>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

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
    auto* audio = dynamic_cast<services::ChapterAudioAdapter*>(book.currentAudioInfo());
    return audio != nullptr && audio->audioInfo().hasMultipleAudioFiles();
}

void setVisibleItems(const std::vector<QToolButton*>& all, const std::vector<QToolButton*>& shown) {
    for (QToolButton* button : all) {
        button->setVisible(std::find(shown.begin(), shown.end(), button) != shown.end());
    }
}

} // namespace

void ScriptureViewController::buildBars() {
    auto* screenLayout = qobject_cast<QVBoxLayout*>(layout());
    if (screenLayout == nullptr) {
        return;
    }
    auto* above = new QVBoxLayout;
    auto* below = new QVBoxLayout;
    for (QVBoxLayout* bars : {above, below}) {
        bars->setContentsMargins(0, 0, 0, 0);
        bars->setSpacing(0);
    }
    screenLayout->setSpacing(0);
    screenLayout->insertLayout(0, above);
    screenLayout->addLayout(below);
    mBars = ReadingBars::build(*this, *above, *below);
    mBars.setImageAudioViewBottomConstraint(mState.audioViewVisibleConstraintValue);

    const std::pair<QToolButton*, const char*> names[] = {
        {mHomeButton, "homeButton"},     {mMenuButton, "navDropDownButton"}, {mContentsTitle, "contentsTitle"},
        {mBookButton, "bookButton"},     {mChapterButton, "chapterButton"},  {mAudioButton, "audioButton"},
        {mAudioOffButton, "audioOffButton"},
    };
    for (const auto& [button, name] : names) {
        button->setObjectName(QString::fromLatin1(name));
    }
    const NavigationItems items = navigationItems(Constants::audioStateNoAudio);
    setVisibleItems({mHomeButton, mMenuButton, mContentsTitle, mBookButton, mChapterButton}, items.left);
    setVisibleItems({mAudioButton, mAudioOffButton}, items.right);
    services::EditionServices* services = scripture().services();
    mBars.addPens(services != nullptr ? &services->colors() : nullptr, mSelection);
    mBars.connectActions(*this, [this] { actionPlayPressed(); }, mSelection);
}

// --- The navigation bar -----------------------------------------------------

ScriptureViewController::NavigationItems ScriptureViewController::navigationItems(std::string_view audioState) const {
    model::BookCollection* collection = scripture().currentBookCollection();
    model::Book* current = collection != nullptr ? collection->mCurrentBook : nullptr;
    const bool hasContentsScreen = mContents != nullptr && mContents->hasContentsScreen();
    const bool home =
        hasContentsScreen || (current != nullptr && current->isSongBook() && !mSongList.isShowing());
    const bool chapter =
        current != nullptr && showChapterButton(*current, hasFeature("show-chapter-number-on-app-bar"));

    NavigationItems items;
    if (audioState == Constants::audioStateContents) {
        const bool back = mContents != nullptr && mContents->hasPreviousScreens();
        items.left = {back ? mHomeButton : mMenuButton, mContentsTitle};
        return items;
    }
    const bool audioOn = audioState == Constants::audioStateOn;
    if (!audioOn && audioState != Constants::audioStateOff && audioState != Constants::audioStateNoAudio) {
        return items;
    }
    items.left = {home ? mHomeButton : mMenuButton, mBookButton};
    if (chapter) {
        items.left.push_back(mChapterButton);
    }
    if (audioState != Constants::audioStateNoAudio && hasFeature("audio-allow-turn-on-off")) {
        items.right.push_back(audioOn ? mAudioOffButton : mAudioButton);
    }
    return items;
}

ScriptureViewController::NavigationItems ScriptureViewController::shownNavigationItems() const {
    NavigationItems shown;
    for (QToolButton* button : {mHomeButton, mMenuButton, mContentsTitle, mBookButton, mChapterButton}) {
        if (button != nullptr && !button->isHidden()) {
            shown.left.push_back(button);
        }
    }
    for (QToolButton* button : {mAudioButton, mAudioOffButton}) {
        if (button != nullptr && !button->isHidden()) {
            shown.right.push_back(button);
        }
    }
    return shown;
}

void ScriptureViewController::updateNavigationBar() {
    if (mContentsTitle == nullptr) {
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
    // The items stand in the bar in the order of every list; those left
    // out are hidden.
    const NavigationItems items = navigationItems(state);
    setVisibleItems({mHomeButton, mMenuButton, mContentsTitle, mBookButton, mChapterButton}, items.left);
    setVisibleItems({mAudioButton, mAudioOffButton}, items.right);
    // The desktop's own page-turn buttons: the contents screen has no pages
    // beside it.
    mPreviousButton->setVisible(!mState.displayingContents);
    mNextButton->setVisible(!mState.displayingContents);
    mScreenModes.setNeedsStatusBarAppearanceUpdate();
}

void ScriptureViewController::setBookButtonTitle(const QString& title) {
    if (mBookButton == nullptr) {
        return;
    }
    mBookButton->setText(title + QLatin1Char(' ') + QString::fromUtf8(Constants::dropDownMark.data(),
                                                                       Constants::dropDownMark.size()));
    if (mBars.imageTitleText() != nullptr && shownBook() != nullptr) {
        mBars.imageTitleText()->setText(QString::fromStdString(shownBook()->nameRaw()));
    }
    services::EditionServices* services = scripture().services();
    if (services == nullptr) {
        return;
    }
    model::BookCollection* collection = scripture().currentBookCollection();
    const QString family = QString::fromStdString(services->fontManager().selectorBookFontName(collection));
    if (family.isEmpty()) {
        return;
    }
    QFont font(family);
    font.setPixelSize(services->fontManager().fontSize("ui.selector.book", 18, collection, nullptr));
    mBookButton->setFont(font);
    if (mBars.imageTitleText() != nullptr) {
        mBars.imageTitleText()->setFont(font);
    }
}

// --- The audio bars -------------------------------------------------------------

bool ScriptureViewController::isPictureBookLandscape() const {
    if (shownBook() == nullptr || !shownBook()->isStoryBook()) {
        return false;
    }
    const screens::DeviceTraits traits = navigator() != nullptr
                                             ? navigator()->traits().current()
                                             : screens::DeviceTraits::forWindowSize(window()->size());
    return !traits.isPortrait();
}

void ScriptureViewController::hideAudioBar(bool hide) {
    const bool landscape = isPictureBookLandscape();
    if (hide) {
        mBars.hideAudioButtons(true);
        mBars.hidePositionView(true);
        if (!(landscape && shownBook()->currentChapterHasAudio())) {
            hideImageAudioView(true);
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
    const bool timedOrSplit =
        shownBook() != nullptr && (shownBook()->hasTimings() || hasMultipleAudioFiles(*shownBook()));
    mBars.hidePositionView(timedOrSplit);
    hideImageAudioView(true);
}

void ScriptureViewController::hideImageAudioView(bool hide) {
    mBars.hideImageAudioView(hide, mState.audioViewVisibleConstraintValue);
    mImageAudioShownOffset = mState.audioViewVisibleConstraintValue;
}

// --- The selection's bars -----------------------------------------------------

void ScriptureViewController::setActionBarHidden(bool hidden) {
    if (mBars.taskActionBar() != nullptr) {
        hideActionBar(hidden);
    }
}

void ScriptureViewController::setColorBarHidden(bool hidden) {
    if (mBars.colorBar() != nullptr) {
        mBars.hideColorBar(hidden);
    }
}

void ScriptureViewController::setAudioBarHidden(bool hidden) {
    if (mBars.audioDividerLine() != nullptr && shownBook() != nullptr) {
        hideAudioBar(hidden);
    }
}

void ScriptureViewController::updateActionBar() {
    if (mBars.taskActionBar() == nullptr) {
        return;
    }
    if (mState.displayingContents) {
        hideActionBar(true);
        mBars.hideColorBar(true);
        return;
    }
    ReadingBars::Actions actions;
    actions.play = mState.currentChapterHasAudio && hasFeature("text-select-play-audio") && shownBook() != nullptr &&
                   shownBook()->hasTimings();
    actions.highlight = hasFeature("annotation-highlights");
    actions.note = hasFeature("annotation-notes");
    actions.bookmark = hasFeature("annotation-bookmarks");
    actions.copy = hasFeature("text-select-copy");
    actions.share = hasFeature("text-select-share");
    // The interface's own words where it has them.
    if (services::EditionServices* services = scripture().services()) {
        actions.noteWords = QString::fromStdString(services->texts().localizedString("Annotation_Note_Add"));
        actions.shareWords = QString::fromStdString(services->texts().localizedString("Annotation_Menu_Share"));
    }
    mBars.showActions(actions);
    hideActionBar(!mSelection.hasSelection());
}

void ScriptureViewController::hideActionBar(bool hide) {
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
