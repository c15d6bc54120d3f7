/*
 * Assembles the reading screen when it is first needed and routes its input to the parts that do
 * the work. loadViewIfNeeded, called directly or from the show event, runs viewDidLoad once; that
 * lays out the pager, the navigation buttons, the bars, the menu and the shortcuts, then shows the
 * first page. From then on clicks, keys and swipes are passed to the pager or to the paging,
 * picker, place, listening and menu parts. The current page is reached through mState and may be
 * null, so the code here checks it before use.
 */
#include "app/screens/reading/ScriptureViewController.h"

#include "app/platform/SettingsStore.h"
#include "app/screens/common/ButtonNames.h"
#include "app/screens/reading/ChapterArrowButton.h"
#include "app/screens/reading/HorizontalSwipe.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/services/AppContext.h"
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

// The chapter arrows' width and their glyphs' size, in pixels; their height
// is the bar's, which they must not make taller (the page below would move).
constexpr int kChapterArrowWidth = 32;
constexpr int kChapterArrowGlyphPixels = 20;

// The button belongs to the parent given, so callers keep the pointer only to wire it up and lay
// it out.
QToolButton* makeBarButton(QWidget* parent, const QString& text) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setAutoRaise(true);
    // Tab reaches it; a click leaves the focus with the page.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QToolButton* makeArrowButton(QWidget* parent, ChapterArrowButton::Direction direction) {
    auto* button = new ChapterArrowButton(direction, parent);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

// mPorts and mState are declared ahead of the parts in the header, so both are ready when the
// parts' default initialisers are handed them.
ScriptureViewController::ScriptureViewController(services::AppContext& context, Ports ports, QWidget* parent)
    : screens::CommonViewController(context, parent), mPorts(ports), mState(context.settings(), context.player()) {}

// An id of 0 means no observer was registered, as when the screen is destroyed without its view
// ever loading. The pager is deleted by hand because QWidget would delete its children only after
// this class's members, the parts that pages call on, were already gone.
ScriptureViewController::~ScriptureViewController() {
    if (mDefaultsObserver != 0) {
        mState.prefs->removeObserver(mDefaultsObserver);
    }
    // The pages ask this screen for things until they go.
    delete mPager;
}

// The flag is set before the work starts, so a call that comes back here during viewDidLoad
// returns at once instead of building the screen twice.
void ScriptureViewController::loadViewIfNeeded() {
    if (!mViewLoaded) {
        mViewLoaded = true;
        viewDidLoad();
    }
}

// The view is built before the base class handles the event, so a screen shown without an earlier
// explicit load is complete by then.
void ScriptureViewController::showEvent(QShowEvent* event) {
    loadViewIfNeeded();
    screens::CommonViewController::showEvent(event);
}

// The steps depend on their order: the contents are found before the slide menu is built from
// them, the pager is attached and put in the layout before buildBars places bars around it, and
// the first page comes after the bars and the theme.
void ScriptureViewController::viewDidLoad() {
    mPlace.findContents();

    // The pager stands where the embedded page view controller would.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mPager = new PageViewController(PageViewController::TransitionStyle::Scroll, this);
    mPaging.attach(*mPager);
    layout->addWidget(mPager);
    mState.pageViewController = mPager;
    // Focus given to the screen itself goes on to the pager.
    setFocusProxy(mPager);

    buildNavigationItems();
    buildBars();
    mListening.connectAudioBars();
    mSlideMenuDriver.build(mPlace.contents());
    if (services::EditionServices* services = scripture().services()) {
        services->readerPreferences().loadLowerPanePercent();
    }
    // The callback only logs and captures nothing; the id is kept so that the destructor can
    // remove it.
    mDefaultsObserver = mState.prefs->addObserver([](const std::string&) { log::write("defaultsChanged() called"); });

    // Keys, buttons and a sideways swipe turn the pages.
    const auto shortcut = [this](QKeySequence keys, auto turn) {
        // The shortcut works while the focus is in this screen or one of its child widgets, not
        // elsewhere in the window. With auto-repeat off, holding Right down turns one page rather
        // than running through many.
        auto* action = new QShortcut(keys, this, this, turn, Qt::WidgetWithChildrenShortcut);
        action->setAutoRepeat(false);
    };
    shortcut(QKeySequence(Qt::Key_Right), [this] { mPager->turnForward(); });
    shortcut(QKeySequence(Qt::Key_Left), [this] { mPager->turnBackward(); });
    // The arrow keys turn through the pager, whereas Page Down and Page Up step by chapter through
    // mPaging, the same calls the chapter arrow buttons make.
    shortcut(QKeySequence(Qt::Key_PageDown), [this] { mPaging.turnToNextChapter(); });
    shortcut(QKeySequence(Qt::Key_PageUp), [this] { mPaging.turnToPreviousChapter(); });
    mPageTurns = std::make_unique<HorizontalSwipe>(*this);
    // Passing this as the context object ends the connection with the screen, so the lambda cannot
    // run on a destroyed one.
    connect(mPageTurns.get(), &HorizontalSwipe::swiped, this, [this](bool forward) {
        if (forward) {
            mPager->turnForward();
        } else {
            mPager->turnBackward();
        }
    });

    // Without a configuration no theme is applied here, and loading still goes on to the first
    // page.
    if (config() != nullptr) {
        changeColorTheme(config()->getCurrentColorTheme());
    }
    mPlace.showFirstPage();
    mScreenModes.applyAppLayoutDirection();
}

// Builds two groups of buttons, left and right, each in a plain widget handed to the navigation
// bar. The clicks go straight to the parts, while the buttons themselves are passed to mBarsDriver
// at the end.
void ScriptureViewController::buildNavigationItems() {
    auto* left = new QWidget(this);
    auto* leftLayout = new QHBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    // Made in the order they stand, which Tab follows.
    auto* home = makeBarButton(left, QStringLiteral("\u2302"));
    screens::nameInWords(*home, tr("Home"));
    auto* menu = makeBarButton(left, QStringLiteral("\u2630"));
    screens::nameInWords(*menu, tr("Menu"));
    menu->setToolTip(tr("Menu (F9)"));
    // These three start with no text, and this method gives them none.
    auto* contentsTitle = makeBarButton(left, QString());
    auto* book = makeBarButton(left, QString());
    auto* chapter = makeBarButton(left, QString());
    book->setToolTip(tr("Choose a book"));
    chapter->setToolTip(tr("Choose a chapter"));
    leftLayout->addWidget(home);
    leftLayout->addWidget(menu);
    leftLayout->addWidget(contentsTitle);
    leftLayout->addWidget(book);
    leftLayout->addWidget(chapter);
    connect(menu, &QToolButton::clicked, this, [this] { mSlideMenuDriver.showSlideMenu(); });
    connect(home, &QToolButton::clicked, this, [this] { mSlideMenuDriver.homeButtonPressed(); });
    connect(contentsTitle, &QToolButton::clicked, this, [this] { mPlace.contentsTitlePressed(); });
    connect(book, &QToolButton::clicked, this, [this] { mPickers.selectBookPressed(); });
    connect(chapter, &QToolButton::clicked, this, [this] { mPickers.selectChapterPressed(); });
    setLeftBarButton(left);

    auto* right = new QWidget(this);
    auto* rightLayout = new QHBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* previous = makeArrowButton(right, ChapterArrowButton::Direction::Previous);
    auto* next = makeArrowButton(right, ChapterArrowButton::Direction::Next);
    screens::nameInWords(*previous, tr("Previous chapter"));
    screens::nameInWords(*next, tr("Next chapter"));
    // The reader turns chapters with them again and again: targets of a
    // desktop's size, their chevrons large enough to see at a glance. The
    // font sizes the buttons as it always has.
    for (QToolButton* arrow : {previous, next}) {
        // font() gives a font that can't be changed in place, so a copy is altered and set back.
        // Only the width gets a minimum; the height is left to the bar.
        QFont font = arrow->font();
        font.setPixelSize(kChapterArrowGlyphPixels);
        arrow->setFont(font);
        arrow->setMinimumWidth(kChapterArrowWidth);
    }
    // Glyphs that the usual fonts have.
    auto* audio = makeBarButton(right, QStringLiteral("\u266B"));
    auto* audioOff = makeBarButton(right, QStringLiteral("\u266B\u2715"));
    screens::nameInWords(*audio, tr("Listen"));
    screens::nameInWords(*audioOff, tr("Stop listening"));
    rightLayout->addWidget(audio);
    rightLayout->addWidget(audioOff);
    connect(audio, &QToolButton::clicked, this, [this] { mListening.audioButtonPressed(); });
    connect(audioOff, &QToolButton::clicked, this, [this] { mListening.audioButtonOffPressed(); });
    rightLayout->addWidget(previous);
    rightLayout->addWidget(next);
    setRightBarButton(right);
    connect(previous, &QToolButton::clicked, this, [this] { mPaging.turnToPreviousChapter(); });
    connect(next, &QToolButton::clicked, this, [this] { mPaging.turnToNextChapter(); });

    // The two chapter arrows are not in this table and so get no object name, though they are
    // handed to the driver below.
    const std::pair<QToolButton*, const char*> names[] = {
        {home, "homeButton"},       {menu, "navDropDownButton"}, {contentsTitle, "contentsTitle"}, {book, "bookButton"},
        {chapter, "chapterButton"}, {audio, "audioButton"},      {audioOff, "audioOffButton"},
    };
    for (const auto& [button, name] : names) {
        button->setObjectName(QString::fromLatin1(name));
    }
    mBarsDriver.setNavigationButtons({home, menu, contentsTitle, book, chapter, audio, audioOff, previous, next});
}

// Focus goes to the page if there is one; the other steps run either way, each time the screen
// appears.
void ScriptureViewController::didAppear() {
    if (ScripturePageViewController* page = mState.currentPageView) {
        page->setFocus();
    }
    // A screen that covered this one may have left the selection (a note
    // not saved) or taken it.
    mBarsDriver.followSelection();
    mPlace.tellWhatStartUpCouldNotOpen();
}

// Closing is never held up: the verses are kept first, then true is returned, so the callback for
// a delayed close goes unused.
bool ScriptureViewController::shouldCloseWindow(const std::function<void()>& /*closeAfterAll*/) {
    mPlace.keepVersesShown();
    return true;
}

// The bar is asked for while mState.fullscreen still has its old value; swapping the lines would
// change the state showNavigationBar runs under.
void ScriptureViewController::leaveFullScreen() {
    mRequests.showNavigationBar();
    mState.fullscreen = false;
}

// Restyles just the page now shown, and does nothing when there is none. It leaves
// mState.fontSizeChanged alone; setFontSizeChanged sets that separately.
void ScriptureViewController::applyFontSizeToCurrentPage() {
    if (ScripturePageViewController* page = mState.currentPageView) {
        page->textStyle().applyFontSize();
    }
}

} // namespace vellumry::reading
