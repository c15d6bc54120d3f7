#pragma once

#include "app/screens/framework/CommonViewController.h"
#include "app/screens/reading/IllustrationArea.h"
#include "app/screens/reading/PageViewController.h"
#include "app/services/ScriptingEngine.h"
#include "scripture/library/ALSScrollPosition.h"
#include "scripture/library/ALSSelectedTextItems.h"

#include <QPoint>
#include <QSizeF>

#include <array>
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
class QSpacerItem;

namespace vellumry::platform {
class Animator;
class UrlOpener;
class WebView;
} // namespace vellumry::platform

namespace vellumry::model {
class Book;
class BookCollection;
} // namespace vellumry::model

namespace vellumry::platform {
class PageWebView;
class WebViewFactory;
struct PaneScrollEvent;
} // namespace vellumry::platform

namespace vellumry::reading {

class KenBurnsTransition;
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
    const std::optional<int>& pageIndex() const { return mPageIndex; }
    const std::optional<int>& bookNumber() const { return mBookNumber; }
    const std::optional<int>& chapterNumber() const { return mChapterNumber; }
    // The verse both panes scroll to once loaded ("": none), coloured in
    // pane 1 when `highlight`; each pane forgets it once it has scrolled.
    void setVerseOnLoad(const std::string& verse, bool highlight);
    const std::string& verseNumber() const { return mVerseNumber; }
    const std::string& pane2VerseNumber() const { return mPane2VerseNumber; }
    bool highlight() const { return mHighlight; }
    // A chapter with no text to read (paging may pass over it).
    void setEmptyChapter(bool empty) { mIsEmpty = empty; }
    bool isEmpty() const { return mIsEmpty; }
    const std::optional<std::string>& html() const { return mHtml; }
    // Every assignment loads the page (once the view has loaded).
    void setHtml(std::string html);
    // Pane 2's page in the two-pane layout, loaded with pane 1's.
    void setPane2Html(std::string html) { mHtml2 = std::move(html); }
    const std::string& html2() const { return mHtml2; }

    // --- Load and appearance ---
    // Pane 1 has loaded its page.
    bool webViewLoaded() const { return mWebViewLoaded; }
    // Every load applies the configuration's text size first.
    bool resizeHtml() const { return mResizeHtml; }
    bool viewAppeared() const { return mViewAppeared; }
    // The pane the reader is scrolling (not one following the other).
    bool pane1Scrolling() const { return mPane1Scrolling; }

    // --- Illustration ---
    QLabel* topImageView() const { return mTopImageView; }
    KenBurnsTransition* imageMotion() const { return mImageMotion.get(); }
    // Starts the picture's motion (resuming a paused one) once the page has
    // appeared; before that, on appearance.
    void startImageMotion();
    // A tap on the picture brings the picture book's audio bar back.
    void singleTapImage();
    // The subtitle's size over the illustration, as last laid out.
    int subTitleWidthConstraint() const { return mSubTitleWidthConstraint; }
    int subTitleHeightConstraint() const { return mSubTitleHeightConstraint; }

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
    IllustrationArea* topScrollView() const { return mTopScrollView; }
    QLabel* subTitleTextView() const { return mSubTitleTextView; }
    QPushButton* pane1ConfigButton() const { return mPane1ConfigButton; }
    QPushButton* pane2ConfigButton() const { return mPane2ConfigButton; }
    QFrame* paneDividerLineView() const { return mPaneDividerLineView; }
    QLabel* paneDividerButton() const { return mPaneDividerButton; }
    // The view of a border piece by its key ("TL", "TP", "TR", "L", "R",
    // "BL", "BT", "BR"); none for another key.
    QLabel* borderImageView(std::string_view key) const;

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

    // --- Pane scrolling: with linked panes, the pane the reader moved leads
    // and the other follows to the same verse once the leader is at rest ---
    // The position record last made from the moving pane.
    const std::optional<ALSScrollPosition>& panesp() const { return mPanesp; }
    // The two-pane layout with the panes linked.
    bool panesLinked() const;
    // What a pane's scroll view tells its delegate.
    void scrollViewDidScroll(platform::WebView& scrollView, double offsetY);
    void scrollViewWillBeginDragging(platform::WebView& scrollView);
    void scrollViewDidEndDragging(platform::WebView& scrollView, bool willDecelerate);
    void scrollViewDidEndDecelerating(platform::WebView& scrollView);
    void scrollViewDidEndScrollingAnimation(platform::WebView& scrollView);
    // Position upkeep of both panes.
    void updatePaneSectionHeadingPositions();
    void updateStaleVersePositions();
    void markVersePositionsStale();
    void markPositionsStale();
    // The section headings' positions are to be measured again before the
    // panes' next scroll.
    bool sectionHeadingsStale() const { return mSectionHeadingsStale; }
    // --- Pane layout, the divider and the border ---
    // The stored layout mode ("single", "two", "verse-by-verse").
    std::string currentLayoutMode() const;
    // Shows and titles the panes' configuration buttons, or hides pane 1's.
    void configurePaneButtons();
    void styleConfigButton(QPushButton& button, const std::string& title, const std::string& fontName,
                           std::string_view styleName);
    // Pane 2's size and the divider's for the layout mode and the device.
    void arrangePanesBySizeClass();
    // On a pad: the panes side by side in a wide view, else one above the other.
    void layoutPanes();
    void collapsePane2();
    // Pane 2's width (side by side) or height, as last laid out; 0 collapsed.
    int pane2Size() const { return mPane2Size; }
    bool panesSideBySide() const { return mPanesSideBySide; }
    // The divider drag, from a press on the handle to the release. Paging
    // by swipe stops meanwhile; a cancelled drag (Escape, the application
    // losing focus, the page hidden) restores paging and the share.
    bool dividerMoveInProgress() const { return mDividerMoveInProgress; }
    // True when the point (in the page) begins a drag.
    bool touchesBegan(QPoint point);
    void touchesMoved(QPoint point);
    void touchesEnded(QPoint point);
    void touchesCancelled();
    // Sets pane 2's share from the point; stores it too when `save`.
    void moveDivider(QPoint point, bool save);
    void paneConfigButtonPressed();
    void showLayoutConfigPopover();
    // The border: its pieces' sizes in points, as last computed.
    struct BorderSizes {
        double bottomImageHeight = 0;
        double bottomLeftImageHeight = 0;
        double bottomLeftImageWidth = 0;
        double bottomRightImageHeight = 0;
        double bottomRightImageWidth = 0;
        double leftImageWidth = 0;
        double rightImageWidth = 0;
        double topImageHeight = 0;
        double topLeftHeight = 0;
        double topLeftWidth = 0;
        double topRightHeight = 0;
        double topRightWidth = 0;
    };
    const BorderSizes& borderSizes() const { return mBorderSizes; }
    bool showsBorder();
    void layoutBorderImages();
    // Puts the image of that place into the view; its height and width.
    std::pair<double, double> placeBorderImage(std::string_view key, bool portrait, QLabel& view);
    // The image in the current theme's colours, transparent pixels kept.
    QImage recolorBorderImage(const QImage& image) const;
    void applyBorderConstraints();
    void hideBorderImages();

    // Moves pane 2 to the last record again (after a change of size).
    void realignPane2();
    // Pane 1's scroll offset as a share of its scroll height, as it last
    // reported them; 0 before it has.
    double scrollFraction() const;
    // The panes' scroll offsets as they last reported them.
    struct PaneOffsets {
        double pane1 = 0;
        double pane2 = 0;
    };
    PaneOffsets paneOffsets() const { return {mPane1OffsetY, mPane2OffsetY}; }
    // Scrolls each pane back to its offset once its page has loaded (at once
    // when it has), unless a verse is to be scrolled to: a chapter shown
    // again for a changed annotation keeps the reader's place.
    void scrollOnLoadTo(PaneOffsets offsets);

    // --- State and lifecycle ---
    void setColorTheme(const std::string& themeName);

    // --- Text size ---
    // Sets the configuration's font size on the shown panes' text.
    void applyFontSize();
    // Now, or at the end of the load when the page has not loaded yet.
    void updateFontSize();
    // The pinch on pane 1 and on pane 2: the text follows the fingers,
    // scaled from its size when the pinch began.
    void handlePinch(Qt::GestureState state, double scale);
    void handlePinch2(Qt::GestureState state, double scale);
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

    // --- Text selection, highlights, bookmarks and notes ---
    // The verses the reader tapped, all of one pane, in verse order. The
    // reading screen replaces them with the ones a new note is for.
    const ALSSelectedTextItems& selectedTextItems() const { return mSelectedTextItems; }
    void setSelectedTextItems(ALSSelectedTextItems items) { mSelectedTextItems = std::move(items); }
    // True while the selection is pane 1's (and when there is none yet).
    bool pane1Selections() const { return mPane1Selections; }
    bool hasSelection() const { return !mSelectedTextItems.isEmpty(); }
    // Each operation below takes the marks off the page, stores what it
    // changed in the selection's chapter (its annotation file written) and
    // empties the selection; none touches the reading screen's bars.
    // `color` is the pen's number as decimal text ("3"); a new pen replaces
    // the old one.
    void highlightSelection(const std::string& color);
    void clearHighlighting();
    // Adds a bookmark to the first selected verse, or removes its own; the
    // page shows the change 0.1 s later.
    void toggleBookmark();
    // A note on the first selected verse.
    void addNote(const std::string& text);
    // The selected text with its reference (and the collection's message).
    std::string selectedTextWithReference();
    // Onto the clipboard; into the share dialog (copy or e-mail).
    void copySelection();
    void shareSelection();
    void clearSelection();
    // The note popup's "edit": 0.1 s later the reading screen opens the
    // note editor for savedNoteAnnotation.
    void editNoteSelected();
    bool canPerformUnwind(std::string_view action) const override;
    void performUnwind(std::string_view action, const screens::Segue& segue) override;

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
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void viewDidLoad();
    void watchPictureTaps();
    void buildViews();
    void setUpIllustration();
    std::optional<QImage> illustrationImage(model::Book& book, int chapter) const;
    void fadeIn(bool pane1);
    void applyColorTheme();
    void watchScrolling(platform::PageWebView& pane);
    void paneScrolled(platform::WebView& scrollView, const platform::PaneScrollEvent& event);
    void paneCameToRest(platform::WebView& scrollView);
    // Moves the other pane to the verse the leading pane rests at.
    void followLeadingPane(bool pane1Leads);
    // The pane's kept offset, once its page has loaded (see scrollOnLoadTo).
    void scrollBackOnLoad(bool pane1);
    void refreshRestingPosition(model::Book* leader, double offsetY);
    // The reading screen shows this page (or none says which it shows).
    bool isShownPage();
    QWidget* buildBorderFrame(QWidget* panes);
    void placePaneOverlays();
    // Keeps a strip above each pane whose configuration button shows, for
    // the button to sit in, and places the buttons there.
    void reserveButtonRoom();
    void setPanesSideBySide(bool sideBySide);
    double lowerPanePercent() const;
    void endDividerDrag();
    void setBorderSizes(bool hidden);
    // The border step of the layout pass: shown and sized, or hidden.
    void layoutBorder();
    // The border's thickness on each side as the page shows it now.
    double leftImageWidthShown() const;
    double rightImageWidthShown() const;
    double topImageHeightShown() const;
    double bottomImageHeightShown() const;
    model::BookCollection* currentBookCollection() const;
    model::BookCollection* pane2BookCollection() const;
    model::Book* currentBook() const;
    // The pane whose view this is; none when it is neither pane's.
    std::optional<bool> isPane1(const platform::WebView& webView) const;
    // Scrolls the pane to the element, with the bottom its bridge reports.
    void scrollPaneToElement(bool pane1, const std::string& collectionId, const std::string& elementId, bool animated);

    Ports mPorts;
    Scene mScene;
    std::optional<int> mPageIndex;
    std::optional<int> mBookNumber;
    std::optional<int> mChapterNumber;
    std::string mVerseNumber;
    std::string mPane2VerseNumber;
    bool mHighlight = false;
    bool mFadeHighlightOnLoad = true;
    bool mIsEmpty = false;
    std::optional<std::string> mHtml;
    std::string mHtml2;
    bool mWebViewLoaded = false;
    bool mResizeHtml = false;
    bool mViewAppeared = false;
    bool mMotionStartPending = false;
    bool mPane1Scrolling = false;
    bool mPane2Scrolling = false;
    // The illustration's size when it moves, and the height of its area.
    std::optional<QSizeF> mMotionImageSize;
    int mImageHeightConstraint = 0;
    int mSubTitleWidthConstraint = 0;
    int mSubTitleHeightConstraint = 0;
    std::optional<ALSScrollPosition> mPanesp;
    int mPane2Size = 0;
    bool mPanesSideBySide = false;
    bool mDividerMoveInProgress = false;
    BorderSizes mBorderSizes;
    double mPinchBeginFontSize = 0;
    bool mViewLoaded = false;
    // A size transition waits for the end of the resizing.
    bool mSizeTransitionPending = false;
    ScriptureView* mScriptureView = nullptr;

    // Views.
    std::unique_ptr<platform::PageWebView> mWebView;
    std::unique_ptr<platform::PageWebView> mPane2WebView;
    double mWebViewAlpha = 1.0;
    double mPane2WebViewAlpha = 1.0;
    QWidget* mPanes = nullptr;
    IllustrationArea* mTopScrollView = nullptr;
    // Owned by the panes' layout.
    QSpacerItem* mPane2ButtonRoom = nullptr;
    QLabel* mTopImageView = nullptr;
    QLabel* mSubTitleTextView = nullptr;
    QPushButton* mPane1ConfigButton = nullptr;
    QPushButton* mPane2ConfigButton = nullptr;
    QFrame* mPaneDividerLineView = nullptr;
    QLabel* mPaneDividerButton = nullptr;
    std::array<QLabel*, 8> mBorderViews{};
    bool mBorderShown = false;
    // What the pager paged with before a divider drag, and the share then.
    PageViewControllerDataSource* mPagerDataSourceBeforeDrag = nullptr;
    double mShareBeforeDrag = 0.5;
    bool mDividerCancelWatch = false;

    // State.
    std::unique_ptr<services::ScriptingEngine> mEngine;
    std::unique_ptr<services::ScriptingEngine> mPane2Engine;
    std::unique_ptr<KenBurnsTransition> mImageMotion;
    // Each pane has finished loading the page it was last given.
    bool mPaneShowing[2] = {false, false};
    // The panes' last scroll offsets, and pane 1's scroll height.
    double mPane1OffsetY = 0;
    double mPane2OffsetY = 0;
    double mPane1ContentHeight = 0;
    bool mSectionHeadingsStale = false;
    // Where each pane goes back to once its page has loaded.
    std::optional<double> mOffsetOnLoad[2];
    // Work waiting for pane 1's first load.
    std::vector<std::function<void()>> mWhenLoaded;

    // The last link dispatched, read when its popup opens.
    bool handleContentsLink(const std::string& address);
    void watchTaps(platform::PageWebView& pane);
    void watchPinch(platform::PageWebView& pane, bool pane1);
    std::string mAnnotationHtml;
    std::shared_ptr<ALSLinks> mPopupLinks;
    std::string mPopupType;
    std::shared_ptr<ALSAnnotation> mSavedNoteAnnotation;
    bool mWebLinkOutstanding = false;
    bool mPointOutstanding = false;
    QPoint mPoint;
    // Delayed work checks it, so a page gone meanwhile is left alone.
    std::shared_ptr<int> mAlive = std::make_shared<int>(0);

    // The text selection.
    // The bridge of pane 1 or pane 2; none before the pane has loaded.
    services::ScriptingEngine* engineOf(bool pane1) const;
    services::ScriptingEngine* selectionEngine() const;
    // Marks the element selected in the pane's page, or unmarks it.
    void markSelected(const std::string& id, bool pane1, bool selected);
    model::BookCollection* selectionCollection() const;
    void switchSelectionPane(bool pane1);
    void deselect(services::ScriptingEngine* engine);
    void deselectAndClear(services::ScriptingEngine* engine);
    void removeHighlighting(model::BookCollection* collection);
    void saveChapterAnnotations(model::BookCollection* collection);
    void showActionBar();
    void hideActionBar();
    void clearSelectionOnDisappear();
    // Runs the script 0.1 s later in that pane, unless the page or the
    // pane's page has been replaced meanwhile.
    void runScriptShortlyAfter(bool pane1, std::string script);
    // Asks the reading screen to show this page again from fresh text,
    // once the page has taken the deselection.
    void reloadShortlyAfter();
    ALSSelectedTextItems mSelectedTextItems;
    bool mPane1Selections = true;
    // Counts the bridges attached, so that delayed scripts reach only the
    // page they were meant for.
    std::uint64_t mEngineGeneration = 0;
};

} // namespace vellumry::reading
