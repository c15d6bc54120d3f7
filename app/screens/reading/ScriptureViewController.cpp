#include "app/screens/reading/ScriptureViewController.h"


#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/Animator.h"
#include "app/platform/SettingsStore.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/navigation/SlideMenuViewController.h"
#include "app/screens/reading/HorizontalSwipe.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/services/AppContext.h"
#include "app/services/Contents.h"
#include "app/services/Player.h"
#include "app/services/Scripture.h"
#include "common/utils/Log.h"
#include "scripture/config/ALSConfig.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace vellumry::reading {

namespace {

QToolButton* makeBarButton(QWidget* parent, const QString& text) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setAutoRaise(true);
    // Tab reaches it; a click leaves the focus with the page.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

ScriptureViewController::ScriptureViewController(services::AppContext& context, Ports ports, QWidget* parent)
    : screens::CommonViewController(context, parent), mPorts(ports), mState(context.settings(), context.player()) {}

ScriptureViewController::~ScriptureViewController() {
    if (mDefaultsObserver != 0) {
        mState.prefs->removeObserver(mDefaultsObserver);
    }
    if (mSlideMenuAnimation != 0) {
        mPorts.animator.stop(mSlideMenuAnimation);
    }
    if (mImageBarAnimation != 0) {
        mPorts.animator.stop(mImageBarAnimation);
    }
    if (mState.player->delegate() == this) {
        mState.player->setDelegate(nullptr);
    }
    // The menu may stand in the window rather than in this screen.
    delete mSlideMenu.data();
    // The pages ask this screen for things until they go.
    delete mPager;
}

void ScriptureViewController::loadViewIfNeeded() {
    if (!mViewLoaded) {
        mViewLoaded = true;
        viewDidLoad();
    }
}

void ScriptureViewController::showEvent(QShowEvent* event) {
    loadViewIfNeeded();
    screens::CommonViewController::showEvent(event);
}

void ScriptureViewController::viewDidLoad() {
    // Start-up opens the edition before it makes this screen.
    mContents = scripture().libraryLoaded() ? &context().contents() : nullptr;
    mState.swipeBetweenBooks = hasFeature("book-swipe-between-books");

    // The pager stands where the embedded page view controller would.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mPager = new PageViewController(PageViewController::TransitionStyle::Scroll, this);
    mPager->setDataSource(this);
    mPager->setDelegate(this);
    layout->addWidget(mPager);
    mState.pageViewController = mPager;
    setFocusProxy(mPager);

    buildNavigationItems();
    buildBars();
    connectAudioBars();
    buildSlideMenu();
    if (services::EditionServices* services = scripture().services()) {
        services->readerPreferences().loadLowerPanePercent();
    }
    mDefaultsObserver = mState.prefs->addObserver([this](const std::string&) { defaultsChanged(); });

    // Keys, buttons and a sideways swipe turn the pages.
    const auto shortcut = [this](QKeySequence keys, auto turn) {
        auto* action = new QShortcut(keys, this, this, turn, Qt::WidgetWithChildrenShortcut);
        action->setAutoRepeat(false);
    };
    shortcut(QKeySequence(Qt::Key_Right), [this] { mPager->turnForward(); });
    shortcut(QKeySequence(Qt::Key_Left), [this] { mPager->turnBackward(); });
    shortcut(QKeySequence(Qt::Key_PageDown), [this] { turnToNextChapter(); });
    shortcut(QKeySequence(Qt::Key_PageUp), [this] { turnToPreviousChapter(); });
    mPageTurns = std::make_unique<HorizontalSwipe>(*this);
    connect(mPageTurns.get(), &HorizontalSwipe::swiped, this, [this](bool forward) {
        if (forward) {
            mPager->turnForward();
        } else {
            mPager->turnBackward();
        }
    });

    if (config() != nullptr) {
        changeColorTheme(config()->getCurrentColorTheme());
    }
    chooseFirstPage(restoreBookAndChapter());
    applyAppLayoutDirection();
}

void ScriptureViewController::chooseFirstPage(bool restored) {
    model::BookCollection* collection = scripture().currentBookCollection();
    if (mContents == nullptr || collection == nullptr) {
        return;
    }
    if (mContents->launchContentsAlways()) {
        if (shownBook() == nullptr) {
            showFirstPlace();
        }
        mState.displayingContents = true;
        mState.contentsScreen = mContents->showFirstScreen();
        showCurrentChapter();
        return;
    }
    if (restored) {
        return;
    }
    if (mContents->hasContentsScreen()) {
        mState.displayingContents = true;
        mState.contentsScreen = mContents->showFirstScreen();
    }
    if (shownBook() == nullptr) {
        showFirstPlace();
    } else {
        showCurrentChapter();
    }
}

void ScriptureViewController::buildNavigationItems() {
    auto* left = new QWidget(this);
    auto* leftLayout = new QHBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    // Made in the order they stand, which Tab follows.
    mHomeButton = makeBarButton(left, QStringLiteral("\u2302"));
    ReadingBars::describe(*mHomeButton, tr("Home"));
    mMenuButton = makeBarButton(left, QStringLiteral("\u2630"));
    ReadingBars::describe(*mMenuButton, tr("Menu"));
    mMenuButton->setToolTip(tr("Menu (F9)"));
    mContentsTitle = makeBarButton(left, QString());
    mBookButton = makeBarButton(left, QString());
    mChapterButton = makeBarButton(left, QString());
    mBookButton->setToolTip(tr("Choose a book"));
    mChapterButton->setToolTip(tr("Choose a chapter"));
    leftLayout->addWidget(mHomeButton);
    leftLayout->addWidget(mMenuButton);
    leftLayout->addWidget(mContentsTitle);
    leftLayout->addWidget(mBookButton);
    leftLayout->addWidget(mChapterButton);
    connect(mMenuButton, &QToolButton::clicked, this, [this] { slideMenuButtonPressed(); });
    connect(mHomeButton, &QToolButton::clicked, this, [this] { homeButtonPressed(); });
    connect(mContentsTitle, &QToolButton::clicked, this, [this] { contentsTitlePressed(); });
    connect(mBookButton, &QToolButton::clicked, this, [this] { selectBookPressed(); });
    connect(mChapterButton, &QToolButton::clicked, this, [this] { selectChapterPressed(); });
    setLeftBarButton(left);

    auto* right = new QWidget(this);
    auto* rightLayout = new QHBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    mPreviousButton = makeBarButton(right, QStringLiteral("\u2039"));
    mNextButton = makeBarButton(right, QStringLiteral("\u203A"));
    ReadingBars::describe(*mPreviousButton, tr("Previous chapter"));
    ReadingBars::describe(*mNextButton, tr("Next chapter"));
    // Glyphs that the usual fonts have.
    mAudioButton = makeBarButton(right, QStringLiteral("\u266B"));
    mAudioOffButton = makeBarButton(right, QStringLiteral("\u266B\u2715"));
    ReadingBars::describe(*mAudioButton, tr("Listen"));
    ReadingBars::describe(*mAudioOffButton, tr("Stop listening"));
    rightLayout->addWidget(mAudioButton);
    rightLayout->addWidget(mAudioOffButton);
    connect(mAudioButton, &QToolButton::clicked, this, [this] { audioButtonPressed(); });
    connect(mAudioOffButton, &QToolButton::clicked, this, [this] { audioButtonOffPressed(); });
    rightLayout->addWidget(mPreviousButton);
    rightLayout->addWidget(mNextButton);
    setRightBarButton(right);
    connect(mPreviousButton, &QToolButton::clicked, this, [this] { turnToPreviousChapter(); });
    connect(mNextButton, &QToolButton::clicked, this, [this] { turnToNextChapter(); });
}

void ScriptureViewController::didAppear() {
    if (ScripturePageViewController* page = mState.currentPageView) {
        page->setFocus();
    }
}

void ScriptureViewController::defaultsChanged() {
    log::write("defaultsChanged() called");
}

bool ScriptureViewController::hasFeature(std::string_view name) const {
    services::EditionServices* services = scripture().services();
    return services != nullptr && services->features().hasFeature(name);
}

void ScriptureViewController::handlePageTap() {
    if (!mState.displayingContents) {
        toggleFullScreen();
    }
}

void ScriptureViewController::resetScrollOffsets() {
    mState.scrollOffsetLoad = 0;
    mState.scrollOffsetPrevious = 0;
    mState.scrollOffsetNext = 0;
}

double ScriptureViewController::currentScrollFraction() const {
    // As far down its first pane as the page in place last reported.
    return mState.currentPageView ? mState.currentPageView->scrollFraction() : 0.0;
}

void ScriptureViewController::stopChapterAudio() {
    if (mState.currentChapterHasAudio) {
        pauseAudio();
        cancelDownload(true);
    }
}

void ScriptureViewController::applyFontSizeToCurrentPage() {
    if (ScripturePageViewController* page = mState.currentPageView) {
        page->applyFontSize();
    }
}

void ScriptureViewController::changeColorTheme(const std::string& theme) {
    changeTheme(theme);
}

} // namespace vellumry::reading
