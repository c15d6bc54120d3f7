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
#include "app/services/EditionLoading.h"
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
    button->setFocusPolicy(Qt::NoFocus);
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
    // The edition is opened here only when start-up has not opened it.
    if (!scripture().libraryLoaded()) {
        if (const std::optional<std::string> failure = services::loadEdition(context())) {
            log::write("Error on load of assets: " + *failure);
        }
    }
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
    buildAudioBars(*layout);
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
}

void ScriptureViewController::chooseFirstPage(bool restored) {
    model::BookCollection* collection = scripture().currentBookCollection();
    if (mContents == nullptr || collection == nullptr) {
        return;
    }
    if (mContents->launchContentsAlways()) {
        if (mState.book == nullptr) {
            setBookNumber(collection->firstBookIndex);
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
    if (mState.book == nullptr) {
        setBookNumber(collection->firstBookIndex);
    } else {
        showCurrentChapter();
    }
}

void ScriptureViewController::buildNavigationItems() {
    auto* left = new QWidget(this);
    auto* leftLayout = new QHBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    mBookButton = makeBarButton(left, QString());
    mChapterButton = makeBarButton(left, QString());
    mContentsTitle = makeBarButton(left, QString());
    mMenuButton = makeBarButton(left, QStringLiteral("\u2630"));
    mMenuButton->setToolTip(tr("Menu (F9)"));
    leftLayout->addWidget(mMenuButton);
    leftLayout->addWidget(mContentsTitle);
    leftLayout->addWidget(mBookButton);
    leftLayout->addWidget(mChapterButton);
    connect(mMenuButton, &QToolButton::clicked, this, [this] { slideMenuButtonPressed(); });
    connect(mContentsTitle, &QToolButton::clicked, this, [this] { contentsTitlePressed(); });
    connect(mBookButton, &QToolButton::clicked, this, [this] { selectBookPressed(); });
    connect(mChapterButton, &QToolButton::clicked, this, [this] { selectChapterPressed(); });
    setLeftBarButton(left);

    auto* right = new QWidget(this);
    auto* rightLayout = new QHBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    mPreviousButton = makeBarButton(right, QStringLiteral("\u2039"));
    mNextButton = makeBarButton(right, QStringLiteral("\u203A"));
    mPreviousButton->setToolTip(tr("Previous chapter"));
    mNextButton->setToolTip(tr("Next chapter"));
    rightLayout->addWidget(mPreviousButton);
    rightLayout->addWidget(mNextButton);
    setRightBarButton(right);
    connect(mPreviousButton, &QToolButton::clicked, this, [this] { turnToPreviousChapter(); });
    connect(mNextButton, &QToolButton::clicked, this, [this] { turnToNextChapter(); });
}

void ScriptureViewController::updateNavigationBar() {
    // On the contents screen its title stands in the bar; on a chapter, the
    // book and chapter buttons.
    if (mContentsTitle == nullptr) {
        return;
    }
    const bool contents = mState.displayingContents;
    mContentsTitle->setVisible(contents);
    mBookButton->setVisible(!contents);
    mChapterButton->setVisible(!contents);
    // The contents screen has no pages beside it.
    mPreviousButton->setVisible(!contents);
    mNextButton->setVisible(!contents);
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

void ScriptureViewController::toggleFullScreen() {
    mState.fullscreen = !mState.fullscreen;
    if (screens::NavigationController* navigation = navigationController()) {
        navigation->setNavigationBarHidden(mState.fullscreen);
    }
}

void ScriptureViewController::resetScrollOffsets() {
    mState.scrollOffsetLoad = 0;
    mState.scrollOffsetPrevious = 0;
    mState.scrollOffsetNext = 0;
}

double ScriptureViewController::currentScrollFraction() const {
    // The page reports no scroll position yet; a chapter reopens at its top.
    return 0;
}

void ScriptureViewController::stopChapterAudio() {
    if (mState.currentChapterHasAudio) {
        pauseAudio();
        cancelDownload(true);
    }
}

void ScriptureViewController::applyFontSizeToCurrentPage() {
    // The page is written with the configuration's size: a fresh one takes it.
    mState.forceReload = true;
    mState.setInitialChapter = false;
    const int chapter = mState.chapterNumber;
    setBookNumber(mState.bookNumber);
    goToChapter(chapter);
}

void ScriptureViewController::changeColorTheme(const std::string& theme) {
    if (config() != nullptr) {
        config()->setCurrentColorTheme(theme);
    }
    if (services::EditionServices* services = scripture().services()) {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, services->colors().viewerBackgroundColor());
        setPalette(colours);
        setAutoFillBackground(true);
    }
    if (ScripturePageViewController* page = mState.currentPageView) {
        page->setColorTheme(theme);
    }
}

} // namespace vellumry::reading
