#pragma once

#include "app/screens/framework/CommonViewController.h"
#include "app/screens/reading/PageViewController.h"
#include "app/screens/reading/ReadingBars.h"
#include "app/screens/reading/ReadingBarsDriver.h"
#include "app/screens/reading/ReadingListening.h"
#include "app/screens/reading/ReadingPaging.h"
#include "app/screens/reading/ReadingPickers.h"
#include "app/screens/reading/ReadingPlace.h"
#include "app/screens/reading/ReadingRequests.h"
#include "app/screens/reading/ReadingScreenModes.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ReadingSelection.h"
#include "app/screens/reading/SlideMenuDriver.h"
#include "app/screens/reading/SongListOverlay.h"
#include "app/screens/settings/ReadingScreenLinks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vellumry::platform {
class Animator;
class UrlOpener;
class WebViewFactory;
} // namespace vellumry::platform

namespace vellumry::reading {

class HorizontalSwipe;

// The reading screen: one chapter (or introduction, or contents screen) at a
// time as a page of its pager, and the bars around the page. It builds its
// parts and hands each the others it works with: the place, the paging, the
// pickers, the listening, the bars and their driver, the screen's modes,
// the selection, the slide menu and the song list. The screens that return
// to it ask its place (requests()); its pages and parts ask its
// pageRequests().
class ScriptureViewController final : public screens::CommonViewController,
                                      public settings::TextAppearanceTarget,
                                      private SlideMenuHost {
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

    // The book and chapter shown, the moves between places, where the
    // screen opens and the contents screens; the screens that return here
    // ask it.
    ReadingPlace& place() { return mPlace; }
    ReadingPlace* requests() override { return &mPlace; }
    // What the pages and the parts ask of the screen.
    ReadingRequests& pageRequests() { return mRequests; }
    // The pages, their turns and the steps from chapter to chapter.
    ReadingPaging& paging() { return mPaging; }
    // The book and chapter pickers and the places picked in them.
    ReadingPickers& pickers() { return mPickers; }
    // The verses selected on the page and the action and colour bars' work on them.
    ReadingSelection& selection() { return mSelection; }
    // The bars around the page, and which of them show when.
    ReadingBars& bars() { return mBars; }
    ReadingBarsDriver& barsDriver() { return mBarsDriver; }
    // Full screen, the book's orientation lock, the page's scroll fraction,
    // how popovers fit the window and the interface direction.
    ReadingScreenModes& screenModes() { return mScreenModes; }
    // The main menu, what its entries do and the home button.
    SlideMenuDriver& slideMenuDriver() { return mSlideMenuDriver; }
    // The chapter audio, its bars, timings and downloads, and the picture
    // book's bar.
    ReadingListening& listening() { return mListening; }
    // The song list over the page area, while a song book's index shows.
    SongListOverlay& songListOverlay() { return mSongList; }

    // settings::TextAppearanceTarget
    void applyFontSizeToCurrentPage() override;
    void setFontSizeChanged(bool changed) override { mState.fontSizeChanged = changed; }
    // Makes the theme current and recolours the screen, its page and its
    // menu and song list.
    void changeColorTheme(const std::string& theme) override;

    void adaptPopover(screens::Screen& presented) override;
    // --- The segues (the pickers' handed to pickers()) ---
    bool shouldPerformSegue(std::string_view identifier) override;
    // The settings screen is given this screen to return to.
    void prepare(screens::Segue& segue) override;
    bool canPerformUnwind(std::string_view action) const override;
    void performUnwind(std::string_view action, const screens::Segue& segue) override;
    // The window closes: the verse each pane shows is kept with the place,
    // also where a pane has not come to rest yet.
    bool shouldCloseWindow(const std::function<void()>& closeAfterAll) override;

protected:
    void didAppear() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void viewDidLoad();
    // The navigation bar's own buttons, handed to the bars driver.
    void buildNavigationItems();
    // The bars above and below the page.
    void buildBars();
    void setColorTheme(const std::string& theme);
    // SlideMenuHost
    void leaveFullScreen() override;

    Ports mPorts;
    ReadingScreenState mState;
    bool mViewLoaded = false;
    PageViewController* mPager = nullptr;
    std::unique_ptr<HorizontalSwipe> mPageTurns;
    std::uint64_t mDefaultsObserver = 0;
    // Each part is handed the others it works with; the answers to the
    // pages' and the parts' requests come first, as the parts keep it.
    ReadingRequests mRequests{
        {*this, mState, mPlace, mPaging, mListening, mSelection, mBars, mBarsDriver, mScreenModes, mSongList}};
    ReadingListening mListening{mRequests, *this, context(), mPorts.animator};
    ReadingPaging mPaging{{mPlace, mListening, mRequests, mState, context(),
                           ScripturePageViewController::Ports{mPorts.webViews, mPorts.animator, mPorts.urlOpener},
                           config()}};
    ReadingPickers mPickers{{mPlace, mBarsDriver, *this, mListening, mState, scripture(), mPaging}};
    ReadingPlace mPlace{{*this, mListening, mState, context(), mPaging, mBars, mBarsDriver, mScreenModes, mSongList}};
    SlideMenuDriver mSlideMenuDriver{*this, *this, mPlace, mListening, mPorts.animator, mPorts.urlOpener};
    ReadingBars mBars;
    ReadingScreenModes mScreenModes{*this, mRequests, mState, mBars, context()};
    ReadingBarsDriver mBarsDriver{*this, mRequests, mState, mBars, mScreenModes};
    ReadingSelection mSelection{mRequests};
    SongListOverlay mSongList{*this, context(), mPlace};
};

} // namespace vellumry::reading
