#pragma once

#include "app/model/ChapterAudio.h"
#include "app/model/Constants.h"
#include "app/screens/annotations/ListReturnTarget.h"
#include "app/screens/framework/CommonViewController.h"
#include "app/screens/layouts/LayoutReturnTarget.h"
#include "app/screens/navigation/PickerReturnTarget.h"
#include "app/screens/reading/AudioDownloadKind.h"
#include "app/screens/reading/PageViewController.h"
#include "app/screens/reading/ReadingBars.h"
#include "app/screens/reading/ReadingBarsDriver.h"
#include "app/screens/reading/ReadingScreenModes.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ReadingSelection.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/screens/reading/SlideMenuDriver.h"
#include "app/screens/reading/SongListOverlay.h"
#include "app/screens/settings/ReadingScreenLinks.h"
#include "app/services/PlayerDelegate.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ALCAudioFileInfo;
class ALSTiming;
class QToolButton;

namespace vellumry::platform {
class Animator;
class WebView;
class UrlOpener;
} // namespace vellumry::platform

namespace vellumry::services {
class AudioInfo;
class Contents;
enum class AudioPreparation;
}

namespace vellumry::screens::alerts {
class AlertController;
}

namespace vellumry::screens::downloads {
class DownloadAlertViewController;
class DownloadProgressViewController;
}

namespace vellumry::platform {
class WebViewFactory;
}

namespace vellumry::reading {

class HorizontalSwipe;

// The reading screen: one chapter (or introduction, or contents screen) at a
// time as a page of its pager, the reader's place kept in the stored
// choices, and the bars around the page. The place follows two numbers:
// assigning the book number shows that book, assigning the chapter number
// shows that chapter of it, also when the number is the one already held.
class ScriptureViewController final : public screens::CommonViewController,
                                      public ScriptureView,
                                      public PageViewControllerDataSource,
                                      public PageViewControllerDelegate,
                                      public settings::SettingsReturnTarget,
                                      public settings::TextAppearanceTarget,
                                      public navigation::PickerReturnTarget,
                                      public annotations::ListReturnTarget,
                                      public layouts::LayoutReturnTarget,
                                      public services::PlayerDelegate,
                                      public ReadingSelectionHost,
                                      private SlideMenuHost,
                                      private SongListHost,
                                      private ReadingScreenModesHost,
                                      private ReadingBarsHost {
    Q_OBJECT
public:
    // What the screen's pages are made with; both outlive the screen.
    struct Ports {
        platform::WebViewFactory& webViews;
        platform::Animator& animator;
        // Where web addresses tapped on a page open; none opens nothing.
        platform::UrlOpener* urlOpener = nullptr;
    };

    ScriptureViewController(services::AppContext& context, Ports ports, QWidget* parent = nullptr);
    ~ScriptureViewController() override;
    Q_DISABLE_COPY_MOVE(ScriptureViewController)

    // Builds the screen and shows the first page, once.
    void loadViewIfNeeded();
    bool isViewLoaded() const { return mViewLoaded; }

    ReadingScreenState& state() { return mState; }
    PageViewController* pager() const { return mPager; }
    ScripturePageViewController* currentPage() const override { return mState.currentPageView; }
    // The verses selected on the page and the action and colour bars' work on them.
    ReadingSelection& selection() { return mSelection; }
    // The book shown and its twin in pane 2, looked up where they stand;
    // none before a book is shown or once it is gone.
    model::Book* shownBook() const override;
    model::Book* shownPane2Book() const;
    // The timing played or highlighted, and the one to play from next; none
    // when there is none or the shown book's timings no longer hold it.
    const ALSTiming* currentTiming() const { return timingAt(mState.currentTiming); }
    const ALSTiming* queuedTiming() const { return timingAt(mState.queuedTiming); }

    // --- The place ---
    int bookNumber() const override { return mState.bookNumber; }
    // Shows the book at that position of the current collection's books (in
    // the order of its groups); a position outside them changes nothing.
    void setBookNumber(int bookNumber) override;
    int chapterNumber() const override { return mState.chapterNumber; }
    // Shows that chapter (0: the introduction) of the current book.
    void setChapterNumber(int chapterNumber) override;
    void setForceReload(bool forceReload) override { mState.forceReload = forceReload; }
    void setInitialChapter(bool setInitialChapter) override { mState.setInitialChapter = setInitialChapter; }

    // The book at that position and, in the two-pane layout, the same book
    // in the second pane's collection; makeCurrent makes the first the
    // shown book. A position outside the books gives none.
    std::pair<model::Book*, model::Book*> updateCurrentBook(int bookNumber, bool makeCurrent, bool forceReload);
    void showCurrentChapter() override;
    // The page went on to another contents screen.
    void updateNavigationItems() override;
    void showPage(int pageIndex, const std::string& verse);
    bool goToChapter(int32_t chapter) override;
    bool nextChapter();
    bool previousChapter();
    void goToReference(const ALSReference& reference, bool highlightVerse) override;
    void showContents();
    // The contents title in the bar: back from the contents to the book
    // and chapter behind it.
    void contentsTitlePressed();
    bool restoreBookAndChapter();
    // The title of the chapter at that page of the current book (chapter - 1).
    std::string chapterButtonTitle(int index);
    void setChapterButtonTitle(const std::string& title);
    QString bookButtonTitle() const;
    QString chapterButtonText() const;
    QToolButton* contentsTitleButton() const { return mContentsTitle; }
    QToolButton* bookButton() const { return mBookButton; }

    // --- Paging ---
    int pageCount(const model::Book* book) const;
    std::unique_ptr<ScripturePageViewController> makePageViewController(int pageIndex, const std::string& verse,
                                                                       int bookNumber, model::Book* book,
                                                                       model::Book* bookPane2, bool sameBook);
    // The first and the second pane's page of that chapter.
    std::pair<std::string, std::string> pageHtml(model::Book& book, int chapter, model::Book* bookPane2,
                                                 bool makeCurrent);
    std::unique_ptr<screens::Screen> neighbourPage(bool before, screens::Screen& from);
    std::unique_ptr<screens::Screen> neighbourPageSkippingEmpty(bool before, screens::Screen& from);
    void pageTransitionWillStart(screens::Screen& pending);
    void pageTransitionFinished(bool completed);
    // The reader's page turns (keys, buttons, a swipe): the next or the
    // previous chapter in reading order, whichever side the pager shows it.
    bool turnToNextChapter();
    bool turnToPreviousChapter();

    // --- What the later bars and the audio build on ---
    void handlePageTap() override;
    void resetScrollOffsets();
    double currentScrollFraction() const;

    // --- The bars around the page ---
    ReadingBars& bars() { return mBars; }
    // Which bars show when, and the navigation bar's buttons.
    ReadingBarsDriver& barsDriver() { return mBarsDriver; }
    // Takes whether to hide.
    void hideImageAudioView(bool hide) override;
    // The page's selection shows and hides the bars through these.
    void setActionBarHidden(bool hidden) override;
    void setColorBarHidden(bool hidden) override;
    void setAudioBarHidden(bool hidden) override;

    // --- Full screen, orientation and theme ---
    // Full screen, the book's orientation lock, the page's scroll fraction,
    // how popovers fit the window and the interface direction.
    ReadingScreenModes& screenModes() { return mScreenModes; }
    void setColorTheme(const std::string& theme);
    void changeTheme(const std::string& theme);
    void adaptPopover(screens::Screen& presented) override;

    // ScriptureView
    ReadingScreenState& readingState() override { return mState; }
    double storyBookPageDuration(int32_t chapter) override;
    void setCurrentTiming(const std::string& label, model::Book& book) override;
    void turnAudioOff() override;

    // PageViewControllerDataSource
    std::unique_ptr<screens::Screen> viewControllerBefore(PageViewController& pager, screens::Screen& page) override;
    std::unique_ptr<screens::Screen> viewControllerAfter(PageViewController& pager, screens::Screen& page) override;
    // PageViewControllerDelegate
    void willTransitionTo(PageViewController& pager, screens::Screen& pending) override;
    void didFinishAnimating(PageViewController& pager, bool finished, screens::Screen* previous,
                            bool completed) override;

    // settings::SettingsReturnTarget
    void applyLayoutDirection() override;
    // settings::TextAppearanceTarget
    void applyFontSizeToCurrentPage() override;
    void setFontSizeChanged(bool changed) override { mState.fontSizeChanged = changed; }
    void changeColorTheme(const std::string& theme) override;

    // --- The pickers ---
    // The book and chapter buttons open the pickers.
    void selectBookPressed();
    void selectChapterPressed();
    // The chapter picker opens only where the edition shows it.
    bool shouldPerformSegue(std::string_view identifier) override;
    // The pickers are anchored at their buttons; the chapter picker is given
    // the current book, the settings screen this screen to return to.
    void prepare(screens::Segue& segue) override;
    bool canPerformUnwind(std::string_view action) const override;
    void performUnwind(std::string_view action, const screens::Segue& segue) override;
    // navigation::PickerReturnTarget
    void selectBook(const navigation::BookCollectionViewController& source) override;
    void selectChapter(const navigation::ChapterCollectionViewController& source) override;
    void selectIntroduction() override;
    void selectBookAndChapter(const navigation::ChapterCollectionViewController& source) override;
    void selectBookAndIntroduction(const navigation::ChapterCollectionViewController& source) override;
    // annotations::ListReturnTarget (goToReference and setForceReload above)
    void rebuildCurrentChapter() override;
    void listReturned() override;

    // --- The slide menu and its actions ---
    // The main menu, what its entries do and the home button.
    SlideMenuDriver& slideMenuDriver() { return mSlideMenuDriver; }

    // --- Listening (ScriptureViewAudio.cpp, ScriptureViewDownloads.cpp,
    // ScriptureViewPictureBook.cpp) ---
    // The audio bar's buttons and sliders.
    void btnPlayPressed();
    void btnPausePressed();
    void btnMorePressed();
    void btnForwardPressed() { findNextTiming(model::Constants::audioMoveForward); }
    void btnNextPressed() { findNextTiming(model::Constants::audioMoveNext); }
    void btnRewindPressed() { findNextTiming(model::Constants::audioMoveRewind); }
    void btnPrevPressed() { findNextTiming(model::Constants::audioMovePrevious); }
    void audioButtonPressed() { turnAudioOn(); }
    void audioButtonOffPressed();
    void audioSliderTouchDown() { mState.audioSliderDragging = true; }
    void audioSliderTouchUp();
    // The return from the audio speed popover: 0.5 s later, the speed
    // setting's choices.
    void audioSpeedReturn();

    void prepareAudio();
    void prepareBackgroundAudio(std::unique_ptr<model::ChapterAudio> sound, bool continuing);
    // True when the file must be downloaded first.
    bool prepareAudioSource(const services::AudioInfo& audioInfo, bool background = false);
    void startAudio(bool play);
    void stopAudio();
    void stopAudioIfChapterHasAudio();
    void findNextTiming(int move);
    void playFromTiming(const ALSTiming& timing);
    void seekAudio(int seconds);
    void playFromLabel(const std::string& label);
    void queueTiming(const std::string& label, model::Book& book);
    void timingChanged(const ALSTiming* timing);
    void highlightTiming(const ALSTiming& timing);
    void highlightAudioFileElement();
    bool isPlaying() const;
    bool isAudioOn() const { return mState.audioOn; }
    void enableAudioButtons(bool enabled);
    // "1:20 / 3:45": the played text (the position row's when none is
    // given), " / " and the book's whole audio length.
    QString audioProgressText(const std::optional<QString>& played = std::nullopt) const;
    // ScriptureView
    void playFromVerse(const std::string& verseId) override { playFromLabel(verseId); }
    void playAudioClip(ALCAudioFileInfo& clip) override;
    // services::PlayerDelegate
    void playerDidFinishPlaying(const std::string& file) override;
    void playerTimeChanged(std::int64_t milliseconds) override;
    void playerSeekFinished(bool finished) override;
    void playerInterrupted() override;
    void playerOutputFailed(const std::string& message) override;

    // Downloads of missing audio; `clip` only for an audio clip.
    void showDownloadPrompt(bool play, AudioDownloadKind kind, std::shared_ptr<services::AudioInfo> clip);
    void downloadPromptAccepted(const screens::downloads::DownloadAlertViewController& content, AudioDownloadKind kind,
                                bool play, std::shared_ptr<services::AudioInfo> clip);
    // No to the prompt.
    void downloadPromptRefused(AudioDownloadKind kind);
    void downloadChapterAudio(bool play);
    void downloadBackgroundAudio(bool play);
    void downloadAudioClip(std::shared_ptr<services::AudioInfo> clip);
    void downloadProgress(float fraction);
    void chapterAudioDownloaded(bool success, const std::string& message, bool play);
    void backgroundAudioDownloaded(bool success, const std::string& message, bool play);
    void audioClipDownloaded(bool success, const std::string& message, std::shared_ptr<services::AudioInfo> clip);
    void dismissDownloadPopover();
    void showMessage(const std::string& message);
    screens::downloads::DownloadProgressViewController* downloadPopover() const;
    // The prompt or message last shown.
    screens::alerts::AlertController* shownAlert() const;

    // The picture book's bar.
    void imageAudioPlayPressed();
    void imageAudioPausePressed();
    void imageAudioSliderTouchUp();
    void updatePictureBookPosition(int seconds);
    double durationOfPage(int page) { return storyBookPageDuration(page); }
    // A tap on a picture: slides the bar in, and out again 4 s later while
    // the audio plays.
    void revealImageAudioBar() override;
    void showImageAudioView() { revealImageAudioBar(); }
    void hideImageAudioViewIfPlaying();
    // The bottom offset the picture book's bar is placed at or sliding to,
    // and the one it stands at now.
    double imageAudioBottomOffset() const { return mBars.imageAudioViewBottomConstraint(); }
    double imageAudioShownOffset() const { return mImageAudioShownOffset; }
    void setImageAudioShownOffset(double offset);
    // The action bar's play button: the chapter's audio from the first
    // selected verse.
    void actionPlayPressed();
    // ScriptureView (the page's selection); ReadingSelectionHost
    void showSavedNoteEditor() override { mSelection.showSavedNoteEditor(); }
    void reloadCurrentPageHtml() override;

    // --- The song list ---
    // The song list over the page area, while a song book's index shows.
    SongListOverlay& songListOverlay() { return mSongList; }

protected:
    void didAppear() override;
    void showEvent(QShowEvent* event) override;

private:
    void viewDidLoad();
    void buildNavigationItems();
    void chooseFirstPage(bool restored);
    // A first start: the edition's start reference when its book loads,
    // else the first chapter with text of the first book that loads.
    void showFirstPlace();
    // The book a first start opens: the start book when it loads with
    // text, else the first such book; none when no book loads.
    std::optional<int> firstBookWithText();
    void showBook();
    void showChapter();
    void setBookButtonTitle(const QString& title);
    // The pager's "before" side holds the next chapter when the text runs
    // the other way than the interface.
    bool pagingDirectionsSwapped() const;
    bool hasFeature(std::string_view name) const override;
    void defaultsChanged();

    // Placeholders the bars and the audio fill in.
    void updateAudioButtons(bool showPlay);
    void turnAudioOn();
    void pauseAudio();
    void cancelDownload(bool markNeeded);
    // What preparing the file of that audio found (Unavailable without a
    // source).
    services::AudioPreparation prepareAudioFile(const services::AudioInfo& audioInfo, bool background = false);
    // Whether the current chapter's audio comes from a download source.
    bool chapterAudioIsDownloaded() const;
    // A clip that ended or will not play gives the player back to the
    // chapter's own audio.
    void endAudioClip();
    // A move by timings that found nothing to move to, at the book's edge.
    void pausedAtTheEdge();
    // The audio's colour taken off that page: an element's, the current
    // timing's.
    void clearElementHighlight(const std::string& id, ScripturePageViewController* page);
    void clearTimingHighlight(ScripturePageViewController* page);
    void queueFirstTimingOfPage(int chapter);
    // Pauses the chapter's audio and stops (and marks as needed) its download,
    // before the reader moves elsewhere.
    void stopChapterAudio();
    bool stepChapter(bool forward);
    // The picked verse (when one was) and chapter (the shown one for 0).
    void goToPickedChapter(const navigation::ChapterCollectionViewController& source);

    Ports mPorts;
    ReadingScreenState mState;
    services::Contents* mContents = nullptr;
    bool mViewLoaded = false;
    PageViewController* mPager = nullptr;
    QToolButton* mBookButton = nullptr;
    QToolButton* mChapterButton = nullptr;
    QToolButton* mContentsTitle = nullptr;
    QToolButton* mPreviousButton = nullptr;
    QToolButton* mNextButton = nullptr;
    std::unique_ptr<HorizontalSwipe> mPageTurns;
    std::uint64_t mDefaultsObserver = 0;

    // SlideMenuHost
    void menuWillShow() override;
    void leaveFullScreen() override;
    void openContents() override;
    void openSongList() override;
    bool songListShows() const override;
    // Pushes the registered scene, or a screen that says it is missing.
    void pushScene(std::string_view sceneId, const std::function<void(screens::Screen&)>& setUp = {});
    SlideMenuDriver mSlideMenuDriver{*this, *this, mPorts.animator, mPorts.urlOpener};

    // The bars around the page and the navigation bar's own buttons.
    void buildBars();
    void resizeEvent(QResizeEvent* event) override;
    ReadingBars mBars;
    // ReadingBarsHost
    services::Contents* contents() const override { return mContents; }
    bool hasSelection() const override;
    // ReadingScreenModesHost
    void hideAudioBar(bool hide) override;
    bool isPictureBookLandscape() const override;
    void updateBars() override;
    ReadingScreenModes mScreenModes{*this, *this, mState, mBars, context()};
    ReadingBarsDriver mBarsDriver{*this, *this, mState, mBars, mScreenModes};

    // ReadingSelectionHost
    void showNavigationBar() override;
    void pushNoteEditor(const std::function<void(annotations::NoteEditor&)>& setUp) override;
    ReadingSelection mSelection{*this};

    // SongListHost
    void showSong(int number) override;
    SongListOverlay mSongList{*this, context(), *this};

    // Listening.
    void connectAudioBars();
    // One of play and pause shows, on both audio bars.
    void showPauseButtons(bool pause);
    services::AudioInfo* currentAudioInfo() const;
    // A timing's number in the shown book's current timings, and the timing
    // of a number; none for a timing not among them or a number past them.
    std::optional<std::size_t> timingNumber(const ALSTiming* timing) const;
    const ALSTiming* timingAt(std::optional<std::size_t> number) const;
    // The page in place starts or pauses its picture's motion.
    void startImageMotion();
    void pauseImageMotion();
    void continueWithNextChapter();
    void slideImageAudioBar(double bottomOffset, std::optional<double> titleOffset);
    void startDownload(AudioDownloadKind kind, bool play, std::shared_ptr<services::AudioInfo> clip);
    // The audio the download fetches; what its completion does.
    services::AudioInfo* downloadedAudio(AudioDownloadKind kind, const std::shared_ptr<services::AudioInfo>& clip);
    std::function<void(bool success, const std::string& message)>
    downloadCompletion(AudioDownloadKind kind, bool play, std::shared_ptr<services::AudioInfo> clip);
    // Where the picture book's audio bar stands now, on its way to
    // mBars.imageAudioViewBottomConstraint: 0 in full, below the edge
    // (negative) as it slides away.
    double mImageAudioShownOffset = 0.0;
    // The background sound waiting for its download.
    std::unique_ptr<model::ChapterAudio> mBackgroundAudioInfo;
    QPointer<screens::downloads::DownloadProgressViewController> mDownloadPopover;
    QPointer<screens::alerts::AlertController> mAlert;
    std::uint64_t mImageBarAnimation = 0;
    // Delayed work finds the screen gone.
    std::shared_ptr<ScriptureViewController*> mAlive = std::make_shared<ScriptureViewController*>(this);
};

} // namespace vellumry::reading
