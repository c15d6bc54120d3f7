// The chapter page's content, its set-up and its life cycle: appearance,
// layout, size changes and the colour theme. Its parts do the rest.
#include "app/screens/reading/ScripturePageViewController.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/MainLoop.h"
#include "app/platform/WebView.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/Segue.h"
#include "app/screens/reading/IllustrationArea.h"
#include "app/screens/reading/PageDivider.h"
#include "app/screens/reading/PageIllustration.h"
#include "app/screens/reading/PageLinks.h"
#include "app/screens/reading/PageLoading.h"
#include "app/screens/reading/PagePanes.h"
#include "app/screens/reading/PageSelection.h"
#include "app/screens/reading/PageTextStyle.h"
#include "app/screens/reading/PaneCollections.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/services/AppContext.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"
#include "scripture/config/ALSConfig.h"

#include <QBoxLayout>
#include <QResizeEvent>

namespace vellumry::reading {

namespace {

// The one unwind action this page answers; canPerformUnwind and performUnwind both compare with
// it, so the two cannot disagree.
constexpr std::string_view kEditNoteSelected = "editNoteSelected:";

// Both steps are needed: Qt leaves a child widget's background unpainted unless autoFillBackground
// is on, so the palette colour alone would not show.
void setBackground(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

} // namespace

// The parts are built in the order the header declares them, with mPanes last, and each is handed
// a page that is still under construction. A part's constructor may keep the reference but must
// not call the page's accessors for parts declared after it, as those do not exist yet.
ScripturePageViewController::ScripturePageViewController(services::AppContext& context, Ports ports, Scene scene,
                                                         QWidget* parent)
    : screens::CommonViewController(context, parent), mScene(scene), mDivider(std::make_unique<PageDivider>(*this)),
      mBorder(std::make_unique<PageBorder>(*this)),
      mIllustration(std::make_unique<PageIllustration>(*this, ports.animator)),
      mLoading(std::make_unique<PageLoading>(*this, ports.animator, context.mainLoop())),
      mScrolling(std::make_unique<PageScrolling>(*this)), mTextStyle(std::make_unique<PageTextStyle>(*this, context)),
      mSelection(std::make_unique<PageSelection>(*this, context, ports.urlOpener)),
      mLinks(std::make_unique<PageLinks>(*this, context, ports.urlOpener)),
      mSaveMarks(std::make_unique<PageSaveMarks>(*this, context)),
      mPanes(std::make_unique<PagePanes>(*this, ports.webViews)) {}

ScripturePageViewController::~ScripturePageViewController() {
    // The motion and the bridges go before the views they work on.
    mIllustration->stopImageMotion();
    // From here to the end of the teardown loading() has nothing to refer to and webViewLoaded()
    // must not be called. The panes' views still exist at this point, because mPanes goes only
    // after this body has ended.
    mLoading.reset();
}

// Pane 2's text starts no load when it is set, so in the two-pane layout setPane2Html has to come
// before this call for both panes to load together.
void ScripturePageViewController::setHtml(std::string html) {
    mHtml = std::move(html);
    mLoading->loadHtml();
}

void ScripturePageViewController::setPlace(const Place& place) {
    mPlace = place;
}

platform::WebView* ScripturePageViewController::webView() const {
    return mPanes->webView();
}

bool ScripturePageViewController::webViewLoaded() const {
    return mLoading->webViewLoaded();
}

bool ScripturePageViewController::isShown() const {
    if (mScriptureView == nullptr) {
        return true;
    }
    // With page A on show and page B prepared beside it, B gets false here and A gets true. Before
    // the screen has named a page, both get true.
    const QPointer<ScripturePageViewController>& shown = mScriptureView->readingState().currentPageView;
    return shown.isNull() || shown.data() == this;
}

void ScripturePageViewController::loadViewIfNeeded() {
    if (!mViewLoaded) {
        // The flag is set before the work, so a nested call during viewDidLoad does not build the
        // views a second time, and code run from there already sees the view as loaded.
        mViewLoaded = true;
        viewDidLoad();
    }
}

void ScripturePageViewController::viewDidLoad() {
    // A plain page counts as loaded but builds nothing, so the later steps have to cope with
    // absent panes and an absent picture.
    if (mScene == Scene::Plain) {
        return;
    }
    QWidget* panes = mPanes->build();
    // The second pane exists only in the two-pane layout, hence the null check. The watchers go on
    // here, ahead of loadHtml at the end, so they are in place for the first load.
    for (const bool pane1 : {true, false}) {
        if (platform::PageWebView* pane = mPanes->pane(pane1)) {
            mLinks->watch(*pane);
            mTextStyle->watchPinch(*pane, pane1);
            mScrolling->watch(*pane);
        }
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mIllustration->build());
    // The text takes the height the picture leaves, whatever its own
    // preference: the picture's wanted height comes first.
    QWidget* frame = mBorder->build(panes);
    frame->setSizePolicy(frame->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    layout->addWidget(frame, 1);
    // The keys that scroll go to the first pane.
    setFocusProxy(mPanes->webViewWidget());

    // Both panes start fully transparent and are faded in after their load, so the reader does not
    // see a half-built page.
    mPanes->setOpacity(true, 0.0);
    if (mPanes->pane(false) != nullptr) {
        mPanes->setOpacity(false, 0.0);
    }
    mPanes->configurePaneButtons();
    // The theme comes after mPanes->build(), because setColorTheme returns early while pane 1 is
    // missing, and before the load, so the page's first showing has the right colours.
    if (config() != nullptr) {
        setColorTheme(config()->getCurrentColorTheme());
    }
    mPanes->layoutPanes();
    ScriptureView* view = scriptureView();
    // A page with no reading screen counts as an ordinary chapter page and gets its illustration;
    // only a contents screen goes without.
    if (view == nullptr || !view->readingState().displayingContents) {
        mIllustration->setUp();
    }
    // This picks up the text that setHtml stored before the view existed. It stands last because
    // the load needs the panes built, watched and laid out.
    mLoading->loadHtml();
}

void ScripturePageViewController::setColorTheme(const std::string& themeName) {
    ALSConfig* configuration = config();
    services::EditionServices* services = scripture().services();
    if (configuration == nullptr || services == nullptr || mPanes->pane(true) == nullptr) {
        return;
    }
    // The new theme is made the current one first: viewerBackgroundColor() is given no theme name,
    // so asking earlier would be asking about the old theme.
    configuration->setCurrentColorTheme(themeName);
    const QColor background = services->colors().viewerBackgroundColor();
    setBackground(*this, background);
    mPanes->applyColorTheme(background);
    // The border takes the new theme's colours; its sizes stay as they are.
    if (model::Book* book = currentBookOf(paneCollection(scripture(), true));
        book != nullptr && mPlace.chapterNumber && book->media().hasBorder(*mPlace.chapterNumber)) {
        mBorder->layoutBorderImages();
    }
    mTextStyle->applyColorTheme();
}

void ScripturePageViewController::pageDidAppear(bool animated) {
    mIllustration->pageAppeared(animated);
}

void ScripturePageViewController::pageDidDisappear(bool /*animated*/) {
    mIllustration->pageDisappeared();
    mSelection->clearOnDisappear();
    if (mScriptureView != nullptr) {
        mScriptureView->setColorBarHidden(true);
    }
}

void ScripturePageViewController::whenShowingContent(std::function<void()> work) {
    // No load will ever finish on a plain page, so work handed to mLoading would wait for ever; it
    // runs at once instead.
    if (mScene == Scene::Plain) {
        work();
        return;
    }
    mLoading->whenLoaded(std::move(work));
}

void ScripturePageViewController::resizeEvent(QResizeEvent* event) {
    screens::CommonViewController::resizeEvent(event);
    // Qt can resize the widget before loadViewIfNeeded has run, when there is no layout and no
    // pane to arrange.
    if (!mViewLoaded) {
        return;
    }
    viewDidLayoutSubviews();
    // A resized window is the desktop's size transition: once the resizes of
    // this turn of the loop are over, the page re-lays itself for its size.
    // Each pane's page keeps its own place as it is laid out anew: moving a
    // pane after the other's last move would take it from where the reader
    // left it.
    if (event->oldSize().isValid() && event->oldSize() != event->size() && !mSizeTransitionPending) {
        // One posted run serves a whole burst. If the width goes 800, 820, 840 within one turn,
        // the step to 820 posts the work, the step to 840 finds the flag set, and the run reads
        // size() then and gets 840. The very first resize has no valid old size and posts nothing.
        mSizeTransitionPending = true;
        // The work holds a bare pointer to the page, so the mAlive check must stay ahead of any
        // use of a member.
        context().mainLoop().post([this, alive = std::weak_ptr<int>(mAlive)] {
            if (alive.expired()) {
                return;
            }
            // Cleared before the layout work, so a resize that arrives from now on can post a run
            // of its own.
            mSizeTransitionPending = false;
            mPanes->layoutPanes();
            mIllustration->sizeChanged(size());
            // Scroll positions measured at the old size do not fit the text as it now flows, so
            // they are marked after both layout steps.
            mScrolling->markPositionsStale();
        });
    }
}

void ScripturePageViewController::viewDidLayoutSubviews() {
    if (mIllustration->topScrollView() == nullptr) {
        return;
    }
    // The picture area keeps height 0 unless the last branch finds a picture. The border is laid
    // out in the condition of the third branch, so it is done for chapters with and without a
    // picture, but not for a contents screen or a page without a place.
    double h = 0;
    ScriptureView* view = scriptureView();
    model::Book* book = currentBookOf(paneCollection(scripture(), true));
    // Contents come first in the chain because such a screen needs neither a chapter number nor a
    // book: it uses pane 1 alone, without border or picture.
    if (view != nullptr && view->readingState().displayingContents) {
        mPanes->collapsePane2();
        mBorder->hideBorderImages();
    } else if (!mPlace.chapterNumber || book == nullptr) {
        mIllustration->setAreaHeight(0);
        return;
    } else if (mBorder->layoutBorder(); !book->media().hasImage(*mPlace.chapterNumber)) {
        mPanes->arrangePanesBySizeClass();
        mPanes->layoutPanes();
    } else {
        h = mIllustration->laidOutImageHeight();
    }
    mIllustration->setAreaHeight(h);
}

void ScripturePageViewController::prepare(screens::Segue& segue) {
    mLinks->prepare(segue);
}

bool ScripturePageViewController::canPerformUnwind(std::string_view action) const {
    return action == kEditNoteSelected;
}

void ScripturePageViewController::performUnwind(std::string_view action, const screens::Segue& segue) {
    if (action != kEditNoteSelected) {
        return;
    }
    // The page stands in a pager, where the unwind cannot reach: the popup
    // it presented goes here.
    if (segue.source != nullptr && segue.source->navigator() != nullptr) {
        // The popup is dismissed before the edit goes on, so the note editor does not have to open
        // while the popup is still up. The source may be missing or already out of its navigator,
        // and the edit goes on in either case.
        segue.source->navigator()->dismiss(*this);
    }
    mLinks->editNoteSelected();
}

} // namespace vellumry::reading
