#pragma once

#include "app/screens/framework/CommonViewController.h"
#include "app/screens/reading/PageViewController.h"
#include "app/services/ScriptingEngine.h"

#include <QPoint>
#include <QSizeF>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ALSAnnotation;
class ALSLinks;
class ALSTiming;
class QLabel;
class QPushButton;
class QFrame;

namespace vellumry::platform {
class Animator;
class UrlOpener;
class WebView;
} // namespace vellumry::platform

namespace vellumry::model {
class Book;
class BookCollection;
} // namespace vellumry::model

namespace vellumry::reading {

class KenBurnsTransition;
class PageWebView;
class PageWebViewFactory;
class ScriptureView;

// One page of the reading screen: a chapter of a book, a book's
// introduction (chapter 0) or a contents screen, in one web pane or, in the
// two-pane layout, two; a picture-book page has its illustration above the
// text. The reading screen sets the page's content, the page loads it when
// its view loads, fades each pane in once loaded, attaches a fresh bridge
// and carries out the scroll and highlight asked for meanwhile.
//
// Scripts answer later: where the page goes on after a script, it checks
// first that the pane's view is still the one that ran it.
class ScripturePageViewController final : public screens::CommonViewController,
                                          public services::ScriptingEngineDelegate,
                                          public PagerPage {
    Q_OBJECT
public:
    // What the page makes its views with and animates them on; both outlive
    // the page.
    struct Ports {
        PageWebViewFactory& webViews;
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
    bool highlight = false;
    std::string verseNumber;
    std::string pane2VerseNumber;
    std::optional<int> pageIndex;
    std::optional<int> bookNumber;
    std::optional<int> chapterNumber;
    std::string html2;
    bool isEmpty = false;
    const std::optional<std::string>& html() const { return mHtml; }
    // Every assignment loads the page (once the view has loaded).
    void setHtml(std::string html);

    // --- Load and appearance ---
    bool webViewLoaded = false;
    bool resizeHtml = false;
    bool fadeHighlightOnLoad = true;
    bool viewAppeared = false;
    bool motionStartPending = false;
    bool pane1Scrolling = false;
    bool pane2Scrolling = false;

    // --- Illustration ---
    QLabel* topImageView() const { return mTopImageView; }
    KenBurnsTransition* imageMotion() const { return mImageMotion.get(); }
    // Starts the picture's motion (resuming a paused one) once the page has
    // appeared; before that, on appearance.
    void startImageMotion();
    // A tap on the picture brings the picture book's audio bar back.
    void singleTapImage();
    std::optional<QSizeF> motionImageSize;
    // The height of the illustration area.
    int imageHeightConstraint = 0;
    int subTitleWidthConstraint = 0;
    int subTitleHeightConstraint = 0;

    // --- The bridges of the panes, replaced at every finished load ---
    services::ScriptingEngine* engine() const { return mEngine.get(); }
    services::ScriptingEngine* pane2Engine() const { return mPane2Engine.get(); }

    // --- Views ---
    bool isViewLoaded() const { return mViewLoaded; }
    // Loads the view the first time: sets the views up and starts the loads.
    void loadViewIfNeeded();
    // None on a plain page; pane 2 has a view only in the two-pane layout.
    platform::WebView* webView() const;
    platform::WebView* pane2WebView() const;
    QWidget* webViewWidget() const;
    QWidget* pane2WebViewWidget() const;
    // The opacity a pane shows at, 0 until its page has loaded.
    double webViewAlpha() const { return mWebViewAlpha; }
    double pane2WebViewAlpha() const { return mPane2WebViewAlpha; }
    QWidget* topScrollView() const { return mTopScrollView; }
    QLabel* subTitleTextView() const { return mSubTitleTextView; }
    QPushButton* pane1ConfigButton() const { return mPane1ConfigButton; }
    QPushButton* pane2ConfigButton() const { return mPane2ConfigButton; }
    QFrame* paneDividerLineView() const { return mPaneDividerLineView; }

    // The reading screen, found once through the pager the page stands in.
    ScriptureView* resolveScriptureView();
    // For a page that stands in no pager (tests, a page shown alone).
    void setScriptureView(ScriptureView* view) { mScriptureView = view; }

    // --- Loading and showing a chapter ---
    void loadHtml();
    // The steps after a pane has loaded.
    void pageDidFinishLoad(platform::WebView& webView);
    void applyTextSelectionSetting(platform::WebView& webView);
    void attachScriptingEngine(platform::WebView& webView, bool pane1);
    // Colours the element at once when pane 1 has loaded; else it is
    // scrolled to and coloured with the highlight colour at the end of the
    // load, without fading.
    void highlightElement(const std::string& id, const std::string& color);
    // Scrolls pane 1 to the element; before pane 1 has loaded, at the end
    // of its load.
    void scrollToVerse(const std::string& id, bool animated);
    void showSubtitle(const ALSTiming& timing);

    // --- State and lifecycle ---
    void setColorTheme(const std::string& themeName);
    void viewDidAppear(bool animated);
    void viewDidDisappear(bool animated);
    void viewDidLayoutSubviews();
    void viewWillTransitionToSize(QSize size);
    double topImageHeight(QSizeF imageSize);
    void layoutTopImage();

    // ScriptingEngineDelegate: the selection taps of the panes; what they
    // select is the text selection's.
    void selectedTextAdded(const std::string& id, bool pane1) override;
    void selectedTextRemoved(const std::string& id, bool pane1) override;
    // --- Links and taps on the page ---
    // A link tapped in a pane: a web address opens outside the application,
    // a contents item moves the reading screen, anything else goes to the
    // collection's link handling and may open a popup once the tap point is
    // known. True when the address is left to the web view.
    bool handleLink(platform::WebView& webView, const std::string& address);
    // The page's tap (a double click): the reading screen answers it.
    void handlePageTap();
    // A single tap at that point of the pane's web view; a popup link may be
    // waiting for it, or arrive within half a second.
    void recordTapPoint(QPoint tapPoint, platform::WebView& webView);
    // Opens the popup once both its link and a tap point have come.
    void showPendingPopup(std::string_view segueIdentifier);
    // Plays the edition's audio clip of that file name, when it has one.
    void playAudioClip(const std::string& filename);
    // The popups open anchored at the tap point, with the link's content.
    void prepare(screens::Segue& segue) override;
    // The pairing of a popup link and its tap point.
    bool webLinkOutstanding() const { return mWebLinkOutstanding; }
    bool pointOutstanding() const { return mPointOutstanding; }
    QPoint point() const { return mPoint; }
    const std::string& annotationHtml() const { return mAnnotationHtml; }
    const std::string& popupType() const { return mPopupType; }
    const std::shared_ptr<ALSAnnotation>& savedNoteAnnotation() const { return mSavedNoteAnnotation; }

    // PagerPage
    void pageDidAppear(bool animated) override { viewDidAppear(animated); }
    void pageDidDisappear(bool animated) override { viewDidDisappear(animated); }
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
    void watchPictureTaps();
    void buildViews();
    void setUpIllustration();
    std::optional<QImage> illustrationImage(model::Book& book, int chapter) const;
    void fadeIn(bool pane1);
    void applyColorTheme();
    void markVersePositionsStale();
    void updatePaneSectionHeadingPositions();
    void collapsePane2();
    void layoutPanes();
    model::BookCollection* currentBookCollection() const;
    model::BookCollection* pane2BookCollection() const;
    model::Book* currentBook() const;
    // The pane whose view this is; none when it is neither pane's.
    std::optional<bool> isPane1(const platform::WebView& webView) const;

    Ports mPorts;
    Scene mScene;
    std::optional<std::string> mHtml;
    bool mViewLoaded = false;
    ScriptureView* mScriptureView = nullptr;

    // Views.
    std::unique_ptr<PageWebView> mWebView;
    std::unique_ptr<PageWebView> mPane2WebView;
    double mWebViewAlpha = 1.0;
    double mPane2WebViewAlpha = 1.0;
    QWidget* mPanes = nullptr;
    QWidget* mTopScrollView = nullptr;
    QLabel* mTopImageView = nullptr;
    QLabel* mSubTitleTextView = nullptr;
    QPushButton* mPane1ConfigButton = nullptr;
    QPushButton* mPane2ConfigButton = nullptr;
    QFrame* mPaneDividerLineView = nullptr;

    // State.
    std::unique_ptr<services::ScriptingEngine> mEngine;
    std::unique_ptr<services::ScriptingEngine> mPane2Engine;
    std::unique_ptr<KenBurnsTransition> mImageMotion;
    // Work waiting for pane 1's first load.
    std::vector<std::function<void()>> mWhenLoaded;

    // The last link dispatched, read when its popup opens.
    bool handleContentsLink(const std::string& address);
    void watchTaps(PageWebView& pane);
    std::string mAnnotationHtml;
    std::shared_ptr<ALSLinks> mPopupLinks;
    std::string mPopupType;
    std::shared_ptr<ALSAnnotation> mSavedNoteAnnotation;
    bool mWebLinkOutstanding = false;
    bool mPointOutstanding = false;
    QPoint mPoint;
    // Delayed work checks it, so a page gone meanwhile is left alone.
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);
};

} // namespace vellumry::reading
