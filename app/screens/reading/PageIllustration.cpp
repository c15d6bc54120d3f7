/*
 * Shows a chapter's illustration above the text and works out how high its area should be. build
 * makes the area and a hidden subtitle and has to run before setUp, which loads the picture and
 * takes one of two paths: a label stretched over the area, or a transition that animates the
 * picture. Later steps tell the paths apart by whether the transition exists. A moving picture
 * also waits for the page to appear, so a start asked for too early is remembered and made by a
 * later layout pass. Measuring the height also changes what else the page shows.
 */
#include "app/screens/reading/PageIllustration.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/platform/WebViewFactory.h"
#include "app/screens/reading/IllustrationArea.h"
#include "app/screens/reading/KenBurnsTransition.h"
#include "app/screens/reading/PageBorder.h"
#include "app/screens/reading/PageLinks.h"
#include "app/screens/reading/PagePanes.h"
#include "app/screens/reading/PageTapFilter.h"
#include "app/screens/reading/PaneCollections.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureView.h"
#include "app/services/EditionServices.h"
#include "app/services/ImageHelpers.h"
#include "app/services/Scripture.h"
#include "common/config/ALCImageMotion.h"
#include "scripture/audio/ALSTiming.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <filesystem>

namespace vellumry::reading {

PageIllustration::PageIllustration(ScripturePageViewController& page, platform::Animator& animator)
    : mPage(page), mAnimator(animator) {}

PageIllustration::~PageIllustration() = default;

IllustrationArea* PageIllustration::build() {
    mTopScrollView = new IllustrationArea(&mPage);
    mTopScrollView->setObjectName(QStringLiteral("topScrollView"));
    // The still picture follows its area whenever the layout resizes it,
    // which happens after the pass that asked for the new height.
    mTopScrollView->setResized([this] { layoutTopImage(); });
    // A double click on the picture is the page's tap, as on the text.
    new PageTapFilter(
        *mTopScrollView, [this](QPoint /*pointInPane*/) { singleTapImage(); },
        [this] { mPage.links().handlePageTap(); });
    mSubTitleTextView = new QLabel(mTopScrollView);
    mSubTitleTextView->setAttribute(Qt::WA_TransparentForMouseEvents);
    mSubTitleTextView->setWordWrap(true);
    mSubTitleTextView->setAlignment(Qt::AlignCenter);
    model::BookCollection* collection = paneCollection(mPage.scripture(), true);
    if (services::EditionServices* services = mPage.scripture().services();
        services != nullptr && collection != nullptr) {
        const std::string font = services->fontManager().selectorBookFontName(collection);
        if (!font.empty()) {
            mSubTitleTextView->setFont(QFont(QString::fromStdString(font), 18));
        }
    }
    mSubTitleTextView->hide();
    return mTopScrollView;
}

// setUp relies on this check before it dereferences the book and the chapter number.
bool PageIllustration::chapterHasImage() const {
    model::Book* book = currentBookOf(paneCollection(mPage.scripture(), true));
    return book != nullptr && mPage.chapterNumber() && book->media().hasImage(*mPage.chapterNumber());
}

std::optional<QImage> PageIllustration::illustrationImage(model::Book& book, int chapter) const {
    const auto [plain, prefixed] = book.media().imageFilename(chapter);
    const std::filesystem::path folder = std::filesystem::path(mPage.scripture().assetsFolder()) / "illustrations";
    // The prefixed name wins, and the plain one is tried when the first is empty or gives no
    // image.
    for (const std::string& name : {prefixed, plain}) {
        if (name.empty()) {
            continue;
        }
        // A name from the edition stays inside its folder.
        if (std::optional<QImage> image = services::imageInFolder(folder, name)) {
            return image;
        }
    }
    return std::nullopt;
}

void PageIllustration::setUp() {
    if (!chapterHasImage()) {
        return;
    }
    model::Book* book = currentBookOf(paneCollection(mPage.scripture(), true));
    const int chapter = *mPage.chapterNumber();
    const std::optional<QImage> image = illustrationImage(*book, chapter);
    // Null here means a still picture, which is what the branch below goes by.
    ALCImageMotion* motion = book->media().hasImageMotion(chapter) ? book->media().imageMotion(chapter) : nullptr;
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
        // The label was created after the subtitle and would otherwise be stacked over it.
        mSubTitleTextView->raise();
        return;
    }
    // A motion without its picture creates nothing, so laidOutImageHeight finds neither a
    // transition nor a label and gives 0.
    if (!image) {
        return;
    }
    ScriptureView* view = mPage.scriptureView();
    const double duration = view != nullptr ? view->storyBookPageDuration(chapter) : 5.0;
    // Kept apart because the moving picture has no label whose pixmap could be measured later.
    mMotionImageSize = QSizeF(image->size());
    mImageMotion = std::make_unique<KenBurnsTransition>(*mTopScrollView, *image, *motion, duration, mAnimator);
}

void PageIllustration::startImageMotion() {
    if (!mImageMotion) {
        return;
    }
    if (mViewAppeared) {
        mMotionStartPending = false;
        mImageMotion->startTransition(true);
    } else {
        // Remembered for laidOutImageHeight, which starts the motion in a layout pass after the
        // page has appeared.
        mMotionStartPending = true;
    }
}

void PageIllustration::stopImageMotion() {
    // Destroying the transition ends the motion; startImageMotion then does nothing until setUp
    // makes another.
    mImageMotion.reset();
}

void PageIllustration::singleTapImage() {
    if (ScriptureView* view = mPage.scriptureView()) {
        view->revealImageAudioBar();
    }
}

void PageIllustration::pageAppeared(bool animated) {
    // Still pictures leave here, as their height comes from the layout pass alone; so does a page
    // already marked as appeared.
    if (mViewAppeared || !mImageMotion) {
        return;
    }
    ScriptureView* view = mPage.scriptureView();
    ReadingScreenState* state = view != nullptr ? &view->readingState() : nullptr;
    const std::optional<int>& chapter = mPage.chapterNumber();
    // Any one sign will do. With 5 as the chapter being switched to, the page of chapter 5 has
    // arrived even without animation, while that of chapter 4, neither animated nor loading, only
    // gets its height set below.
    const bool arrived = animated || (state != nullptr && state->isLoading) ||
                         (state != nullptr && chapter && *chapter == state->switchingToChapterNumber);
    if (arrived) {
        if (state != nullptr) {
            // Cleared so that the same switch is not matched a second time.
            state->switchingToChapterNumber = -1;
        }
        // Set before the layout pass, since laidOutImageHeight starts a waiting motion only when
        // it finds this true.
        mViewAppeared = true;
        mPage.viewDidLayoutSubviews();
    }
    // A missing size becomes a default QSizeF, whose width is -1, and topImageHeight answers that
    // with 0.
    setAreaHeight(topImageHeight(mMotionImageSize.value_or(QSizeF())));
}

// Returns the height without applying it. For a still picture the label is fitted to the area as
// it is now; the area's resize callback fits it again once a new height takes effect.
double PageIllustration::laidOutImageHeight() {
    if (!mImageMotion) {
        if (mTopImageView != nullptr && !mTopImageView->pixmap().isNull()) {
            const double h = topImageHeight(QSizeF(mTopImageView->pixmap().size()));
            layoutTopImage();
            return h;
        }
        return 0;
    }
    const double h = topImageHeight(mMotionImageSize.value_or(QSizeF()));
    if (mMotionStartPending) {
        if (mViewAppeared) {
            mImageMotion->startTransition(false);
        }
    } else if (mViewAppeared && !mImageMotion->animationInProgress()) {
        // A motion under way is left alone; otherwise the picture is put at its initial view.
        mImageMotion->showInitialView();
    }
    return h;
}

void PageIllustration::setAreaHeight(double height) {
    // The fraction is cut off, so 337.5 becomes 337.
    mTopScrollView->setWantedHeight(static_cast<int>(height));
}

// More than a calculation: it collapses pane 2 and shows or hides pane 1 by the page's shape, even
// when the result is 0. A square page counts as wide.
double PageIllustration::topImageHeight(QSizeF imageSize) {
    const double W = mPage.width();
    const double H = mPage.height();
    mPage.panes().collapsePane2();
    if (W >= H) {
        mPage.border().hideBorderImages();
    }
    if (QWidget* pane1 = mPage.panes().webViewWidget()) {
        pane1->setVisible(W < H);
    }
    const double sw = mTopScrollView != nullptr ? mTopScrollView->width() : W;
    if (imageSize.width() <= 0 || sw <= 0) {
        return 0;
    }
    // The height at which the picture keeps its proportions across the area: 1600 by 1200 in an
    // area 400 wide gives 1200 / 4 = 300.
    const double fit = imageSize.height() / (imageSize.width() / sw);
    const double h = std::min(fit, H);
    // On a wide page pane 1 is hidden, so the picture may take up to the full height.
    if (W >= H) {
        return h;
    }
    model::Book* book = currentBookOf(paneCollection(mPage.scripture(), true));
    const double percent = book != nullptr ? book->media().featureInteger() : 45;
    // An upright page keeps room for the text. With 45 percent of a height of 800 the limit is
    // 360: a picture fitting at 300 keeps 300, one fitting at 700 is held to 360.
    return std::min(h, percent * H / 100.0);
}

void PageIllustration::layoutTopImage() {
    // Resizes and page taps also lead here, possibly before setUp has made the label. A moving
    // picture is left to its transition.
    if (!chapterHasImage() || mImageMotion || mTopImageView == nullptr) {
        return;
    }
    // Stretched to fill its area exactly; the area does not scroll.
    mTopImageView->setGeometry(0, 0, mTopScrollView->width(), mTopScrollView->height());
}

void PageIllustration::sizeChanged(QSize size) {
    if (size.width() < size.height() && mSubTitleTextView != nullptr) {
        mSubTitleTextView->hide();
    }
    layoutTopImage();
}

void PageIllustration::showSubtitle(const ALSTiming& timing) {
    if (mSubTitleTextView == nullptr) {
        return;
    }
    // The window stands for the device: it is in portrait when taller than wide.
    const bool portrait = mPage.window()->height() > mPage.window()->width();
    // The subtitle is for landscape only; a timing without text also takes the previous one away.
    if (!timing.getText() || portrait) {
        mSubTitleTextView->hide();
        return;
    }
    mSubTitleTextView->show();
    mSubTitleTextView->setText(QString::fromStdString(*timing.getText()));
    const int w = static_cast<int>(0.8 * mTopScrollView->width());
    // Measured with almost unlimited height, so wrapped lines are all counted. The width is at
    // least 1 even when the area has none yet.
    const QRect fit =
        QFontMetrics(mSubTitleTextView->font())
            .boundingRect(QRect(0, 0, std::max(w, 1), 1'000'000), Qt::TextWordWrap, mSubTitleTextView->text());
    // A single word too long to wrap can measure wider than the limit, hence the minimum.
    mSubTitleWidthConstraint = std::min(w, fit.width());
    mSubTitleHeightConstraint = fit.height();
    // Centred at the bottom edge: in an area of 1000 by 600, a text measuring 300 by 24 goes to x
    // = 350, y = 576.
    mSubTitleTextView->setGeometry((mTopScrollView->width() - mSubTitleWidthConstraint) / 2,
                                   mTopScrollView->height() - mSubTitleHeightConstraint, mSubTitleWidthConstraint,
                                   mSubTitleHeightConstraint);
    mSubTitleTextView->raise();
}

} // namespace vellumry::reading
