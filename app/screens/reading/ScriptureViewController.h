#pragma once

#include "app/model/Constants.h"
#include "app/screens/annotations/ListReturnTarget.h"
#include "app/screens/framework/CommonViewController.h"
#include "app/screens/layouts/LayoutReturnTarget.h"
#include "app/screens/navigation/PickerReturnTarget.h"
#include "app/screens/reading/ListeningHost.h"
#include "app/screens/reading/PageViewController.h"
#include "app/screens/reading/ReadingBars.h"
#include "app/screens/reading/ReadingBarsDriver.h"
#include "app/screens/reading/ReadingListening.h"
#include "app/screens/reading/ReadingPaging.h"
#include "app/screens/reading/ReadingPickers.h"
#include "app/screens/reading/ReadingPlace.h"
#include "app/screens/reading/ReadingScreenModes.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ReadingSelection.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/screens/reading/SlideMenuDriver.h"
#include "app/screens/reading/SongListOverlay.h"
#include "app/screens/settings/ReadingScreenLinks.h"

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
class QToolButton;

namespace vellumry::platform {
class Animator;
class WebView;
class UrlOpener;
} // namespace vellumry::platform

namespace vellumry::services {
class Contents;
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
                                      public ReadingPagingHost,
                                      public ReadingPickersHost,
                                      public ReadingPlaceHost,
                                      public settings::SettingsReturnTarget,
                                      public settings::TextAppearanceTarget,
                                      public annotations::ListReturnTarget,
                                      public layouts::LayoutReturnTarget,
                                      public ReadingSelectionHost,
                                      public ListeningHost,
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
    // The pages, their turns and the steps from chapter to chapter.
    ReadingPaging& paging() { return mPaging; }
    // The book and chapter pickers and the places picked in them.
    ReadingPickers& pickers() { return mPickers; }
    // Where the screen opens, the contents screens and the way back from them.
    ReadingPlace& place() { return mPlace; }
    // The book shown and its twin in pane 2, looked up where they stand;
    // none before a book is shown or once it is gone.
    model::Book* shownBook() const override;
    model::Book* shownPane2Book() const override;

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
    std::pair<model::Book*, model::Book*> updateCurrentBook(int bookNumber, bool makeCurrent,
                                                            bool forceReload) override;
    void showCurrentChapter() override;
    // The page went on to another contents screen.
    void updateNavigationItems() override;
    void showPage(int pageIndex, const std::string& verse);
    bool goToChapter(int32_t chapter) override;
    bool nextChapter() override { return mPaging.nextChapter(); }
    bool previousChapter() override { return mPaging.previousChapter(); }
    void goToReference(const ALSReference& reference, bool highlightVerse) override;
    void setChapterButtonTitle(const std::string& title);
    QString bookButtonTitle() const;
    QString chapterButtonText() const;
    QToolButton* contentsTitleButton() const { return mContentsTitle; }
    QToolButton* bookButton() const override { return mBookButton; }
    QToolButton* chapterButton() const override { return mChapterButton; }

    // --- What the later bars and the audio build on ---
    void handlePageTap() override;
    // --- The bars around the page ---
    ReadingBars& bars() override { return mBars; }
    // Which bars show when, and the navigation bar's buttons.
    ReadingBarsDriver& barsDriver() override { return mBarsDriver; }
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
    double storyBookPageDuration(int32_t chapter) override { return mListening.pictureBook().pageDuration(chapter); }
    void setCurrentTiming(const std::string& label, model::Book& book) override {
        mListening.timings().queueTiming(label, book);
    }
    void turnAudioOff() override { mListening.turnAudioOff(); }

    // settings::SettingsReturnTarget
    void applyLayoutDirection() override;
    // settings::TextAppearanceTarget
    void applyFontSizeToCurrentPage() override;
    void setFontSizeChanged(bool changed) override { mState.fontSizeChanged = changed; }
    void changeColorTheme(const std::string& theme) override;

    // --- The segues (the pickers' handed to pickers()) ---
    bool shouldPerformSegue(std::string_view identifier) override;
    // The settings screen is given this screen to return to.
    void prepare(screens::Segue& segue) override;
    bool canPerformUnwind(std::string_view action) const override;
    void performUnwind(std::string_view action, const screens::Segue& segue) override;
    // annotations::ListReturnTarget (goToReference and setForceReload above)
    void rebuildCurrentChapter() override;
    void listReturned() override;

    // --- The slide menu and its actions ---
    // The main menu, what its entries do and the home button.
    SlideMenuDriver& slideMenuDriver() { return mSlideMenuDriver; }

    // --- Listening ---
    // The chapter audio, its bars, timings and downloads, and the picture
    // book's bar.
    ReadingListening& listening() { return mListening; }
    // ScriptureView
    void playFromVerse(const std::string& verseId) override { mListening.timings().playFromLabel(verseId); }
    void playAudioClip(ALCAudioFileInfo& clip) override { mListening.playAudioClip(clip); }
    void revealImageAudioBar() override { mListening.pictureBook().reveal(); }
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
    void showBook();
    void showChapter();
    void setBookButtonTitle(const QString& title);
    bool hasFeature(std::string_view name) const override;
    void defaultsChanged();
    void closeSongList() override;

    Ports mPorts;
    ReadingScreenState mState;
    bool mViewLoaded = false;
    PageViewController* mPager = nullptr;
    QToolButton* mBookButton = nullptr;
    QToolButton* mChapterButton = nullptr;
    QToolButton* mContentsTitle = nullptr;
    QToolButton* mPreviousButton = nullptr;
    QToolButton* mNextButton = nullptr;
    std::unique_ptr<HorizontalSwipe> mPageTurns;
    std::uint64_t mDefaultsObserver = 0;
    // Listening.
    ReadingListening mListening{*this, *this, context(), mPorts.animator};
    ReadingPaging mPaging{{*this, mListening, *this, mState, context(),
                           ScripturePageViewController::Ports{mPorts.webViews, mPorts.animator, mPorts.urlOpener},
                           config()}};
    ReadingPickers mPickers{{*this, *this, mListening, mState, scripture(), mPaging}};
    ReadingPlace mPlace{{*this, mListening, mState, context()}};

    // SlideMenuHost
    void menuWillShow() override;
    void leaveFullScreen() override;
    void openContents() override;
    void openSongList() override;
    bool songListShows() const override;
    // Pushes the registered scene, or a screen that says it is missing.
    void pushScene(std::string_view sceneId, const std::function<void(screens::Screen&)>& setUp = {}) override;
    SlideMenuDriver mSlideMenuDriver{*this, *this, mPorts.animator, mPorts.urlOpener};

    // The bars around the page and the navigation bar's own buttons.
    void buildBars();
    void resizeEvent(QResizeEvent* event) override;
    ReadingBars mBars;
    // ReadingBarsHost
    services::Contents* contents() const override { return mPlace.contents(); }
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
};

} // namespace vellumry::reading
