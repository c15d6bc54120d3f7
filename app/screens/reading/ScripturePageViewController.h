#pragma once

#include "app/screens/framework/CommonViewController.h"
#include "app/screens/reading/PageBorder.h"
#include "app/screens/reading/PageDivider.h"
#include "app/screens/reading/PageIllustration.h"
#include "app/screens/reading/PageLinks.h"
#include "app/screens/reading/PageLoading.h"
#include "app/screens/reading/PagePanes.h"
#include "app/screens/reading/PageSaveMarks.h"
#include "app/screens/reading/PageScrolling.h"
#include "app/screens/reading/PageSelection.h"
#include "app/screens/reading/PageTextStyle.h"
#include "app/screens/reading/PageViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vellumry::platform {
class Animator;
class UrlOpener;
class WebView;
class WebViewFactory;
} // namespace vellumry::platform

namespace vellumry::reading {

class ScriptureView;

// One page of the reading screen: a chapter of a book, a book's
// introduction (chapter 0) or a contents screen, in one web pane or, in the
// two-pane layout, two; a picture-book page has its illustration above the
// text. The reading screen sets the page's content, the page loads it when
// its view loads, fades each pane in once loaded, attaches a fresh bridge
// and carries out the scroll and highlight asked for meanwhile.
//
// The page holds what it shows and its life cycle; its parts each keep
// their own state: the panes' views and arrangement, the divider drag, the
// border, the illustration, the loads and bridges, the scrolling, the
// text's colours and size, the selection, and the links and taps.
//
// Scripts answer later: where the page goes on after a script, it checks
// first that the pane's view is still the one that ran it.
class ScripturePageViewController final : public screens::CommonViewController, public PagerPage {
    Q_OBJECT
public:
    // What the page makes its views with and animates them on; both outlive
    // the page.
    struct Ports {
        platform::WebViewFactory& webViews;
        platform::Animator& animator;
        // Where web addresses tapped on the page open; none opens nothing.
        platform::UrlOpener* urlOpener = nullptr;
    };
    // A page of the page scene has its panes; a plain page (one the reading
    // screen makes for a place outside the book) has none and shows nothing.
    enum class Scene { ScripturePage, Plain };

    ScripturePageViewController(services::AppContext& context, Ports ports, Scene scene = Scene::ScripturePage,
                                QWidget* parent = nullptr);
    ~ScripturePageViewController() override;
    Q_DISABLE_COPY_MOVE(ScripturePageViewController)

    // --- Content and identity, set by the reading screen before the view loads ---
    // Where the page stands: its index in the pager, the book's number (-1:
    // the contents screen) and the chapter (0: the book's introduction).
    struct Place {
        std::optional<int> pageIndex{};
        std::optional<int> bookNumber{};
        std::optional<int> chapterNumber{};
    };
    void setPlace(const Place& place);
    const std::optional<int>& pageIndex() const { return mPlace.pageIndex; }
    const std::optional<int>& bookNumber() const { return mPlace.bookNumber; }
    const std::optional<int>& chapterNumber() const { return mPlace.chapterNumber; }
    // A chapter with no text to read (paging may pass over it).
    void setEmptyChapter(bool empty) { mIsEmpty = empty; }
    bool isEmpty() const { return mIsEmpty; }
    const std::optional<std::string>& html() const { return mHtml; }
    // Every assignment loads the page (once the view has loaded).
    void setHtml(std::string html);
    // Pane 2's page in the two-pane layout, loaded with pane 1's.
    void setPane2Html(std::string html) { mHtml2 = std::move(html); }
    const std::string& html2() const { return mHtml2; }

    // --- Views ---
    bool isViewLoaded() const { return mViewLoaded; }
    // Loads the view the first time: sets the views up and starts the loads.
    void loadViewIfNeeded();
    // Pane 1's view (none on a plain page), and whether its page has loaded.
    platform::WebView* webView() const;
    bool webViewLoaded() const;
    // What the page asks of the reading screen that made it; none for a
    // page shown alone.
    ScriptureView* scriptureView() const { return mScriptureView; }
    void setScriptureView(ScriptureView* view) { mScriptureView = view; }
    // The reading screen shows this page (or says of none that it shows
    // it); the books' positions, which its pages share, are the shown page's.
    bool isShown() const;
    void setColorTheme(const std::string& themeName);
    // The layout pass: the border, the panes and the illustration's height.
    void viewDidLayoutSubviews();
    // The page was resized and lays itself out for its new size once the
    // resizing ends.
    bool sizeTransitionPending() const { return mSizeTransitionPending; }

    // --- The page's parts ---
    PagePanes& panes() const { return *mPanes; }
    PageDivider& divider() const { return *mDivider; }
    PageBorder& border() const { return *mBorder; }
    PageIllustration& illustration() const { return *mIllustration; }
    PageLoading& loading() const { return *mLoading; }
    PageScrolling& scrolling() const { return *mScrolling; }
    PageTextStyle& textStyle() const { return *mTextStyle; }
    PageSelection& selection() const { return *mSelection; }
    PageLinks& links() const { return *mLinks; }
    PageSaveMarks& saveMarks() const { return *mSaveMarks; }

    // The popups open anchored at the tap point, with the link's content.
    void prepare(screens::Segue& segue) override;
    // The note popup's "edit" comes back here.
    bool canPerformUnwind(std::string_view action) const override;
    void performUnwind(std::string_view action, const screens::Segue& segue) override;

    // PagerPage
    void pageDidAppear(bool animated) override;
    void pageDidDisappear(bool animated) override;
    // Once pane 1 has loaded; a plain page shows all it will at once.
    void whenShowingContent(std::function<void()> work) override;

signals:
    // A pane finished its load and the page's steps after it have run.
    void paneLoaded(bool pane1);
    // A pane's page could not be shown (or another load replaced it).
    void paneLoadFailed(bool pane1);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void viewDidLoad();

    Scene mScene;
    Place mPlace;
    bool mIsEmpty = false;
    std::optional<std::string> mHtml;
    std::string mHtml2;
    bool mViewLoaded = false;
    // A size transition waits for the end of the resizing.
    bool mSizeTransitionPending = false;
    ScriptureView* mScriptureView = nullptr;

    std::unique_ptr<PageDivider> mDivider;
    std::unique_ptr<PageBorder> mBorder;
    std::unique_ptr<PageIllustration> mIllustration;
    std::unique_ptr<PageLoading> mLoading;
    std::unique_ptr<PageScrolling> mScrolling;
    std::unique_ptr<PageTextStyle> mTextStyle;
    std::unique_ptr<PageSelection> mSelection;
    std::unique_ptr<PageLinks> mLinks;
    std::unique_ptr<PageSaveMarks> mSaveMarks;
    // Declared last, so that the views go first: their callbacks reach the
    // parts above.
    std::unique_ptr<PagePanes> mPanes;
    // Delayed work checks it, so a page gone meanwhile is left alone.
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
};

} // namespace vellumry::reading
