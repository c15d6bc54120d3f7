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
    auto* audio = dynamic_cast<services::ChapterAudioAdapter*>(book.media().currentAudioInfo());
    return audio != nullptr && audio->audioInfo().hasMultipleAudioFiles();
}

// A toolbar's button for the action, named by the action's tooltip and
// reached with Tab (a toolbar's own buttons take no focus).
void describeBarButton(QToolBar& bar, QAction& action) {
    if (QWidget* button = bar.widgetForAction(&action); button != nullptr && !action.toolTip().isEmpty()) {
        ReadingBars::describe(*button, action.toolTip());
        button->setFocusPolicy(Qt::TabFocus);
    }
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
    mBars.imageAudioViewBottomConstraint = mState.audioViewVisibleConstraintValue;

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
    setupColorBar();
    connectActionBar();
}

// --- The navigation bar -----------------------------------------------------

ScriptureViewController::NavigationItems ScriptureViewController::navigationItems(std::string_view audioState) const {
    model::BookCollection* collection = scripture().currentBookCollection();
    model::Book* current = collection != nullptr ? collection->currentBook() : nullptr;
    const bool hasContentsScreen = mContents != nullptr && mContents->hasContentsScreen();
    const bool home =
        hasContentsScreen || (current != nullptr && current->media().isSongBook() && !mState.displayingSongList);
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
    setNeedsStatusBarAppearanceUpdate();
}

void ScriptureViewController::setBookButtonTitle(const QString& title) {
    if (mBookButton == nullptr) {
        return;
    }
    mBookButton->setText(title + QLatin1Char(' ') + QString::fromUtf8(Constants::dropDownMark.data(),
                                                                       Constants::dropDownMark.size()));
    if (mBars.imageTitleText != nullptr && shownBook() != nullptr) {
        mBars.imageTitleText->setText(QString::fromStdString(shownBook()->labels().nameRaw()));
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
    if (mBars.imageTitleText != nullptr) {
        mBars.imageTitleText->setFont(font);
    }
}

// --- The audio bars -------------------------------------------------------------

bool ScriptureViewController::isPictureBookLandscape() const {
    if (shownBook() == nullptr || !shownBook()->media().isStoryBook()) {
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
        hideAudioButtons(true);
        hidePositionView(true);
        if (!(landscape && shownBook()->media().currentChapterHasAudio())) {
            hideImageAudioView(true);
        }
        return;
    }
    if (landscape) {
        // In landscape a picture book offers only its own audio bar.
        hideAudioButtons(true);
        hidePositionView(true);
        return;
    }
    hideAudioButtons(false);
    const bool timedOrSplit =
        shownBook() != nullptr && (shownBook()->media().hasTimings() || hasMultipleAudioFiles(*shownBook()));
    hidePositionView(timedOrSplit);
    hideImageAudioView(true);
}

void ScriptureViewController::hideAudioButtons(bool hide) {
    mBars.audioDividerLine->setHidden(hide);
    mBars.vwAudioButton->setHidden(hide);
    mBars.btnViewHeightConstraint.setConstant(hide ? 0 : ReadingBars::audioButtonsHeight);
    mBars.audioDividerHeightConstraint.setConstant(hide ? 0 : ReadingBars::audioDividerHeight);
}

void ScriptureViewController::hidePositionView(bool hide) {
    mBars.positionView->setHidden(hide);
    mBars.posViewHeightConstraint.setConstant(hide ? 0 : ReadingBars::positionViewHeight);
}

void ScriptureViewController::hideImageAudioView(bool hide) {
    mBars.imageAudioViewBottomConstraint = mState.audioViewVisibleConstraintValue;
    mImageAudioShownOffset = mState.audioViewVisibleConstraintValue;
    mBars.imageAudioViewHeight.setConstant(hide ? 0 : ReadingBars::imageAudioViewHeightShown);
    mBars.imageAudioView->setHidden(hide);
}

void ScriptureViewController::hideImageTitleView(bool hide) {
    mBars.imageTitleViewTopConstraint = 0;
    mBars.imageTitleViewHeightConstraint.setConstant(hide ? 0 : ReadingBars::imageTitleViewHeightShown);
    mBars.imageTitleView->setHidden(hide);
}

// --- The selection's bars -----------------------------------------------------

void ScriptureViewController::setActionBarHidden(bool hidden) {
    if (mBars.taskActionBar != nullptr) {
        hideActionBar(hidden);
    }
}

void ScriptureViewController::setColorBarHidden(bool hidden) {
    if (mBars.colorBar != nullptr) {
        hideColorBar(hidden);
    }
}

void ScriptureViewController::setAudioBarHidden(bool hidden) {
    if (mBars.audioDividerLine != nullptr && shownBook() != nullptr) {
        hideAudioBar(hidden);
    }
}

void ScriptureViewController::connectActionBar() {
    connect(mBars.actionPlayButton, &QAction::triggered, this, &ScriptureViewController::actionPlayPressed);
    const std::pair<QAction*, void (ReadingSelection::*)()> actions[] = {
        {mBars.actionHighlightButton, &ReadingSelection::actionHighlightPressed},
        {mBars.actionNoteButton, &ReadingSelection::actionNotePressed},
        {mBars.actionBookmarkButton, &ReadingSelection::actionBookmarkPressed},
        {mBars.actionCopyButton, &ReadingSelection::actionCopyPressed},
        {mBars.actionShareButton, &ReadingSelection::actionSharePressed},
    };
    for (const auto& [action, pressed] : actions) {
        connect(action, &QAction::triggered, &mSelection, pressed);
    }
}

void ScriptureViewController::updateActionBar() {
    if (mBars.taskActionBar == nullptr) {
        return;
    }
    if (mState.displayingContents) {
        hideActionBar(true);
        hideColorBar(true);
        return;
    }
    std::vector<QAction*> items;
    const auto append = [&items](QAction* button, QAction* space) {
        items.push_back(button);
        if (space != nullptr) {
            items.push_back(space);
        }
    };
    if (mState.currentChapterHasAudio && hasFeature("text-select-play-audio") && shownBook() != nullptr &&
        shownBook()->media().hasTimings()) {
        append(mBars.actionPlayButton, mBars.actionFlex[0]);
    }
    if (hasFeature("annotation-highlights")) {
        append(mBars.actionHighlightButton, mBars.actionFlex[1]);
    }
    if (hasFeature("annotation-notes")) {
        append(mBars.actionNoteButton, mBars.actionFlex[2]);
    }
    if (hasFeature("annotation-bookmarks")) {
        append(mBars.actionBookmarkButton, mBars.actionFlex[3]);
    }
    if (hasFeature("text-select-copy")) {
        append(mBars.actionCopyButton, mBars.actionFlex[4]);
    }
    if (hasFeature("text-select-share")) {
        append(mBars.actionShareButton, nullptr);
    }
    if (services::EditionServices* services = scripture().services()) {
        // The interface's own words where it has them.
        mBars.actionNoteButton->setToolTip(
            QString::fromStdString(services->texts().localizedString("Annotation_Note_Add")));
        mBars.actionShareButton->setToolTip(
            QString::fromStdString(services->texts().localizedString("Annotation_Menu_Share")));
    }
    mBars.taskActionBar->clear();
    for (QAction* item : items) {
        mBars.taskActionBar->addAction(item);
        describeBarButton(*mBars.taskActionBar, *item);
    }
    hideActionBar(!mSelection.hasSelection());
}

void ScriptureViewController::hideActionBar(bool hide) {
    mBars.taskActionBar->setHidden(hide);
    mBars.actionHeightConstraint.setConstant(hide ? 0 : ReadingBars::actionBarHeight);
    if (hide) {
        // In full screen the audio bar stays away with the navigation bar.
        if (mState.audioOn && !mState.fullscreen) {
            hideAudioBar(false);
        }
    } else {
        hideColorBar(true);
    }
}

void ScriptureViewController::setupColorBar() {
    services::EditionServices* services = scripture().services();
    QToolBar& bar = *mBars.colorBar;
    const int side = ReadingBars::penImageSize;
    if (services != nullptr) {
        const std::vector<const ALCStyle*> pens = services->colors().highlightPenStyles();
        for (std::size_t i = 0; i < pens.size(); ++i) {
            if (i > 0) {
                bar.addAction(ReadingBars::makeFlexibleSpace(bar));
            }
            const std::string value = services->colors().styleColorValue(pens[i]->getName(), "background-color");
            const QColor color = services::colorFromHex(value, 1.0F);
            auto* pen = new QAction(QIcon(QPixmap::fromImage(services::imageWithColor(color, side, side))),
                                    QString(), &bar);
            const QString identifier = QString::number(i + 1);
            pen->setObjectName(identifier);
            pen->setData(identifier);
            bar.addAction(pen);
            connect(pen, &QAction::triggered, &mSelection,
                    [this, pen = identifier.toStdString()] { mSelection.colorButtonPressed(pen); });
            pen->setToolTip(tr("Highlight colour %1").arg(identifier));
            describeBarButton(bar, *pen);
            if (QWidget* button = bar.widgetForAction(pen)) {
                button->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
            }
        }
    }
    bar.addAction(ReadingBars::makeFlexibleSpace(bar));
    auto* clear = new QAction(QIcon(QPixmap::fromImage(services::imageWithColor(Qt::white, side, side))), QString(),
                              &bar);
    clear->setObjectName(QStringLiteral("clearHighlighting"));
    clear->setToolTip(tr("Clear highlighting"));
    connect(clear, &QAction::triggered, &mSelection, &ReadingSelection::clearHighlightingPressed);
    bar.addAction(clear);
    describeBarButton(bar, *clear);
    hideColorBar(true);
}

void ScriptureViewController::hideColorBar(bool hide) {
    mBars.colorBar->setHidden(hide);
    mBars.colorBarHeightConstraint.setConstant(hide ? 0 : ReadingBars::colorBarHeight);
}

} // namespace vellumry::reading
