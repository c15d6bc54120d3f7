// The chapter page's views, its set-up and its life cycle: appearance,
// layout, size changes, the colour theme and the illustration area.
#include "app/screens/reading/ScripturePageViewController.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/MainLoop.h"
#include "app/platform/WebView.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/reading/IllustrationArea.h"
#include "app/screens/reading/KenBurnsTransition.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "common/config/ALCImageMotion.h"
#include "common/utils/ContainedName.h"
#include "scripture/config/ALSConfig.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpacerItem>

#include <algorithm>
#include <cmath>

namespace vellumry::reading {

namespace {

void setBackground(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void setWebViewBackground(platform::PageWebView& pane, const QColor& color) {
    pane.view().setBackgroundColor(static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                                   static_cast<std::uint8_t>(color.blue()));
    setBackground(*pane.widget(), color);
}

void colourConfigButton(QPushButton& button, const QColor& text, const QColor& background, const QColor& border) {
    button.setStyleSheet(QStringLiteral("QPushButton { color: %1; background-color: %2; border: 0px solid %3; "
                                        "border-radius: 5px; padding: 1px 6px; }")
                             .arg(text.name(), background.name(), border.name()));
}

} // namespace

ScripturePageViewController::ScripturePageViewController(services::AppContext& context, Ports ports, Scene scene,
                                                         QWidget* parent)
    : screens::CommonViewController(context, parent), mPorts(ports), mScene(scene) {}

ScripturePageViewController::~ScripturePageViewController() {
    // The motion and the bridges go before the views they work on.
    mImageMotion.reset();
    mEngine.reset();
    mPane2Engine.reset();
}

void ScripturePageViewController::setHtml(std::string html) {
    mHtml = std::move(html);
    loadHtml();
}

void ScripturePageViewController::setPlace(const Place& place) {
    mPageIndex = place.pageIndex;
    mBookNumber = place.bookNumber;
    mChapterNumber = place.chapterNumber;
}

void ScripturePageViewController::setVerseOnLoad(const std::string& verse, bool highlight) {
    mVerseNumber = verse;
    mPane2VerseNumber = verse;
    mHighlight = highlight;
}

platform::WebView* ScripturePageViewController::webView() const {
    return mWebView ? &mWebView->view() : nullptr;
}

platform::WebView* ScripturePageViewController::pane2WebView() const {
    return mPane2WebView ? &mPane2WebView->view() : nullptr;
}

QWidget* ScripturePageViewController::webViewWidget() const {
    return mWebView ? mWebView->widget() : nullptr;
}

QWidget* ScripturePageViewController::pane2WebViewWidget() const {
    return mPane2WebView ? mPane2WebView->widget() : nullptr;
}

model::BookCollection* ScripturePageViewController::currentBookCollection() const {
    return scripture().currentBookCollection();
}

model::BookCollection* ScripturePageViewController::pane2BookCollection() const {
    services::EditionServices* services = scripture().services();
    services::ShownBookCollection* second =
        services != nullptr ? services->bookCollections().secondCurrentBookCollection() : nullptr;
    return second != nullptr ? scripture().bookCollection(second->id()) : nullptr;
}

model::Book* ScripturePageViewController::currentBook() const {
    model::BookCollection* collection = currentBookCollection();
    return collection != nullptr ? collection->mCurrentBook : nullptr;
}

std::optional<bool> ScripturePageViewController::isPane1(const platform::WebView& view) const {
    if (mPane2WebView && &mPane2WebView->view() == &view) {
        return false;
    }
    if (mWebView && &mWebView->view() == &view) {
        return true;
    }
    return std::nullopt;
}

ScriptureView* ScripturePageViewController::resolveScriptureView() {
    if (mScriptureView == nullptr) {
        // The pager shows the page inside its stack, so the pager is the
        // parent of the page's parent.
        for (QWidget* up = parentWidget(); up != nullptr; up = up->parentWidget()) {
            if (auto* pager = qobject_cast<PageViewController*>(up)) {
                mScriptureView = dynamic_cast<ScriptureView*>(pager->dataSource());
                break;
            }
        }
    }
    return mScriptureView;
}

void ScripturePageViewController::loadViewIfNeeded() {
    if (!mViewLoaded) {
        mViewLoaded = true;
        viewDidLoad();
    }
}

void ScripturePageViewController::buildViews() {
    mWebView = mPorts.webViews.createWebView();
    // Pane 2 only gets a page in the two-pane layout (a change of layout
    // rebuilds the pages), so only there does it get a view of its own: a web
    // view costs a browser context.
    if (scripture().isTwoPaneLayout()) {
        mPane2WebView = mPorts.webViews.createWebView();
    }
    for (platform::PageWebView* pane : {mWebView.get(), mPane2WebView.get()}) {
        if (pane != nullptr) {
            pane->view().setNavigationHandler(
                [this, view = &pane->view()](const std::string& address) { handleLink(*view, address); });
            watchTaps(*pane);
            watchPinch(*pane, pane == mWebView.get());
            watchScrolling(*pane);
        }
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    mTopScrollView = new IllustrationArea(this);
    mTopScrollView->setObjectName(QStringLiteral("topScrollView"));
    // The still picture follows its area whenever the layout resizes it,
    // which happens after the pass that asked for the new height.
    mTopScrollView->setResized([this] { layoutTopImage(); });
    watchPictureTaps();
    mSubTitleTextView = new QLabel(mTopScrollView);
    mSubTitleTextView->setAttribute(Qt::WA_TransparentForMouseEvents);
    mSubTitleTextView->setWordWrap(true);
    mSubTitleTextView->setAlignment(Qt::AlignCenter);
    layout->addWidget(mTopScrollView);

    mPanes = new QWidget(this);
    auto* panes = new QBoxLayout(QBoxLayout::TopToBottom, mPanes);
    panes->setContentsMargins(0, 0, 0, 0);
    panes->setSpacing(0);
    mPane1ConfigButton = new QPushButton(mPanes);
    mPane1ConfigButton->hide();
    mPane2ConfigButton = new QPushButton(mPanes);
    mPane2ConfigButton->hide();
    mPaneDividerLineView = new QFrame(mPanes);
    mPaneDividerLineView->setFixedHeight(1);
    panes->addWidget(mWebView->widget(), 1);
    panes->addWidget(mPaneDividerLineView);
    if (mPane2WebView) {
        // The strip for pane 2's button when the panes are one above the other.
        mPane2ButtonRoom = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        panes->addItem(mPane2ButtonRoom);
        panes->addWidget(mPane2WebView->widget(), 1);
        mPane2WebView->widget()->installEventFilter(this);
    }
    mWebView->widget()->installEventFilter(this);
    // The text takes the height the picture leaves, whatever its own
    // preference: the picture's wanted height comes first.
    QWidget* frame = buildBorderFrame(mPanes);
    frame->setSizePolicy(frame->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    layout->addWidget(frame, 1);
    // The keys that scroll go to the first pane.
    setFocusProxy(mWebView->widget());
}

void ScripturePageViewController::viewDidLoad() {
    mImageHeightConstraint = 0;
    resolveScriptureView();
    if (mScene == Scene::Plain) {
        return;
    }
    buildViews();
    mWebViewAlpha = 0.0;
    mWebView->setOpacity(0.0);
    if (mPane2WebView) {
        mPane2WebViewAlpha = 0.0;
        mPane2WebView->setOpacity(0.0);
    }

    model::BookCollection* collection = currentBookCollection();
    if (services::EditionServices* services = scripture().services(); services != nullptr && collection != nullptr) {
        const std::string font = services->fontManager().selectorBookFontName(collection);
        if (!font.empty()) {
            mSubTitleTextView->setFont(QFont(QString::fromStdString(font), 18));
        }
    }
    mSubTitleTextView->hide();
    configurePaneButtons();
    if (config() != nullptr) {
        setColorTheme(config()->getCurrentColorTheme());
    }
    layoutPanes();
    ScriptureView* view = resolveScriptureView();
    if (view == nullptr || !view->readingState().displayingContents) {
        setUpIllustration();
    }
    loadHtml();
}

std::optional<QImage> ScripturePageViewController::illustrationImage(model::Book& book, int chapter) const {
    const auto [plain, prefixed] = book.imageFilename(chapter);
    const std::filesystem::path folder = std::filesystem::path(scripture().assetsFolder()) / "illustrations";
    for (const std::string& name : {prefixed, plain}) {
        if (name.empty()) {
            continue;
        }
        // A name from the edition stays inside its folder.
        if (const std::optional<std::filesystem::path> file = resolvedContainedPath(folder, name)) {
            QImage image(QString::fromStdString(file->string()));
            if (!image.isNull()) {
                return image;
            }
        }
    }
    return std::nullopt;
}

void ScripturePageViewController::setUpIllustration() {
    model::Book* book = currentBook();
    if (book == nullptr || !mChapterNumber || !book->hasImage(*mChapterNumber)) {
        return;
    }
    const int chapter = *mChapterNumber;
    const std::optional<QImage> image = illustrationImage(*book, chapter);
    ALCImageMotion* motion = book->hasImageMotion(chapter) ? book->imageMotion(chapter) : nullptr;
    if (motion == nullptr) {
        // A file under neither name leaves an empty view and an area 0 high.
        mTopImageView = new QLabel(mTopScrollView);
        mTopImageView->setScaledContents(true);
        // Clicks go to the area, whose watcher takes each once (an event the
        // picture let through to it would count twice).
        mTopImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (image) {
            mTopImageView->setPixmap(QPixmap::fromImage(*image));
        }
        layoutTopImage();
        mTopImageView->show();
        mSubTitleTextView->raise();
        return;
    }
    if (!image) {
        return;
    }
    ScriptureView* view = resolveScriptureView();
    const double duration = view != nullptr ? view->storyBookPageDuration(chapter) : 5.0;
    mMotionImageSize = QSizeF(image->size());
    mImageMotion = std::make_unique<KenBurnsTransition>(*mTopScrollView, *image, *motion, duration, mPorts.animator);
}

void ScripturePageViewController::setColorTheme(const std::string& themeName) {
    ALSConfig* configuration = config();
    services::EditionServices* services = scripture().services();
    if (configuration == nullptr || services == nullptr || !mWebView) {
        return;
    }
    configuration->setCurrentColorTheme(themeName);
    const services::ThemeColors& colors = services->colors();
    const QColor background = colors.viewerBackgroundColor();
    setBackground(*this, background);
    setWebViewBackground(*mWebView, background);
    model::BookCollection* bc1 = currentBookCollection();
    colourConfigButton(*mPane1ConfigButton, colors.textColor("ui.pane1.name", bc1), colors.backgroundColor("ui.pane1", bc1),
                       colors.borderColor("ui.pane1", bc1));
    if (scripture().isTwoPaneLayout() && mPane2WebView) {
        model::BookCollection* bc2 = pane2BookCollection();
        colourConfigButton(*mPane2ConfigButton, colors.textColor("ui.pane2.name", bc2),
                           colors.backgroundColor("ui.pane2", bc2), colors.borderColor("ui.pane2", bc2));
        setWebViewBackground(*mPane2WebView, background);
        setBackground(*mPaneDividerLineView, colors.borderColor("ui.pane1", bc1));
    }
    // The border takes the new theme's colours; its sizes stay as they are.
    if (model::Book* book = currentBook(); book != nullptr && mChapterNumber && book->hasBorder(*mChapterNumber)) {
        layoutBorderImages();
    }
    applyColorTheme();
}

void ScripturePageViewController::viewDidAppear(bool animated) {
    if (mViewAppeared || !mImageMotion) {
        return;
    }
    ScriptureView* view = resolveScriptureView();
    ReadingScreenState* state = view != nullptr ? &view->readingState() : nullptr;
    const bool arrived = animated || (state != nullptr && state->isLoading) ||
                         (state != nullptr && mChapterNumber && *mChapterNumber == state->switchingToChapterNumber);
    if (arrived) {
        if (state != nullptr) {
            state->switchingToChapterNumber = -1;
        }
        mViewAppeared = true;
        viewDidLayoutSubviews();
    }
    mImageHeightConstraint = static_cast<int>(topImageHeight(mMotionImageSize.value_or(QSizeF())));
    mTopScrollView->setWantedHeight(mImageHeightConstraint);
}

void ScripturePageViewController::viewDidDisappear(bool /*animated*/) {
    clearSelectionOnDisappear();
}

void ScripturePageViewController::resizeEvent(QResizeEvent* event) {
    screens::CommonViewController::resizeEvent(event);
    if (!mViewLoaded) {
        return;
    }
    viewDidLayoutSubviews();
    // A resized window is the desktop's size transition: once the resizes of
    // this turn of the loop are over, the page re-lays itself for its size.
    if (event->oldSize().isValid() && event->oldSize() != event->size() && !mSizeTransitionPending) {
        mSizeTransitionPending = true;
        context().mainLoop().post([this, alive = std::weak_ptr<int>(mAlive)] {
            if (alive.expired()) {
                return;
            }
            mSizeTransitionPending = false;
            viewWillTransitionToSize(size());
        });
    }
}

void ScripturePageViewController::viewDidLayoutSubviews() {
    if (!mTopScrollView) {
        return;
    }
    mImageHeightConstraint = 0;
    double h = 0;
    ScriptureView* view = resolveScriptureView();
    model::Book* book = currentBook();
    if (view != nullptr && view->readingState().displayingContents) {
        collapsePane2();
        hideBorderImages();
    } else if (!mChapterNumber || book == nullptr) {
        mTopScrollView->setWantedHeight(0);
        return;
    } else if (layoutBorder(); !book->hasImage(*mChapterNumber)) {
        arrangePanesBySizeClass();
        layoutPanes();
    } else if (!mImageMotion) {
        if (mTopImageView != nullptr && !mTopImageView->pixmap().isNull()) {
            h = topImageHeight(QSizeF(mTopImageView->pixmap().size()));
            layoutTopImage();
        }
    } else {
        h = topImageHeight(mMotionImageSize.value_or(QSizeF()));
        if (mMotionStartPending) {
            if (mViewAppeared) {
                mImageMotion->startTransition(false);
            }
        } else if (mViewAppeared && !mImageMotion->animationInProgress()) {
            mImageMotion->showInitialView();
        }
    }
    mImageHeightConstraint = static_cast<int>(h);
    mTopScrollView->setWantedHeight(mImageHeightConstraint);
}

double ScripturePageViewController::topImageHeight(QSizeF imageSize) {
    const double W = width();
    const double H = height();
    collapsePane2();
    if (W >= H) {
        hideBorderImages();
    }
    if (mWebView) {
        mWebView->widget()->setVisible(W < H);
    }
    const double sw = mTopScrollView != nullptr ? mTopScrollView->width() : W;
    if (imageSize.width() <= 0 || sw <= 0) {
        return 0;
    }
    const double fit = imageSize.height() / (imageSize.width() / sw);
    const double h = std::min(fit, H);
    if (W >= H) {
        return h;
    }
    model::Book* book = currentBook();
    const double percent = book != nullptr ? book->featureInteger() : 45;
    return std::min(h, percent * H / 100.0);
}

void ScripturePageViewController::layoutTopImage() {
    model::Book* book = currentBook();
    if (book == nullptr || !mChapterNumber || !book->hasImage(*mChapterNumber) || mImageMotion ||
        mTopImageView == nullptr) {
        return;
    }
    // Stretched to fill its area exactly; the area does not scroll.
    mTopImageView->setGeometry(0, 0, mTopScrollView->width(), mTopScrollView->height());
}

void ScripturePageViewController::viewWillTransitionToSize(QSize size) {
    if (size.width() < size.height() && mSubTitleTextView != nullptr) {
        mSubTitleTextView->hide();
    }
    layoutPanes();
    if (!mImageMotion) {
        layoutTopImage();
    }
    mSectionHeadingsStale = true;
    markVersePositionsStale();
    realignPane2();
}

} // namespace vellumry::reading
