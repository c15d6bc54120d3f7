// The reading screen's main menu: opening and closing the slide menu, and
// what each of its entries does. Also the home button and the share sheet.
#include "app/screens/reading/SlideMenuDriver.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/Animator.h"
#include "app/screens/common/FocusHandOver.h"
#include "app/screens/framework/CommonViewController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/navigation/SlideMenuViewController.h"
#include "app/screens/reading/HorizontalSwipe.h"
#include "app/screens/reading/ReadingListening.h"
#include "app/screens/reading/ReadingPlace.h"
#include "app/screens/reading/ReadingScreenModes.h"
#include "app/screens/reading/ScenePush.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ShareAppDialog.h"
#include "app/services/EditionServices.h"
#include "app/services/FeatureSwitches.h"
#include "app/services/Scripture.h"
#include "app/services/Settings.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

#include <QShortcut>

#include <chrono>

namespace vellumry::reading {

namespace {

using model::Constants;

// Each slide takes this long whatever its distance, so one turned back halfway moves more slowly.
constexpr std::chrono::milliseconds kSlideDuration{300};
// What the navigator's records call the menu.
constexpr std::string_view kSlideMenuOverlay = "SlideMenu";
// The store page of the application, followed by its id.
constexpr std::string_view kAppStoreLink = "https://apps.apple.com/app/id";

} // namespace

// Only keeps what it is given; there is no menu until build() has run, and slideMenu() returns
// null until then.
SlideMenuDriver::SlideMenuDriver(screens::CommonViewController& screen, SlideMenuHost& host, ReadingPlace& place,
                                 ReadingListening& audio, platform::Animator& animator, platform::UrlOpener* urlOpener)
    : mScreen(screen), mHost(host), mPlace(place), mAudio(audio), mAnimator(animator), mUrlOpener(urlOpener) {}

SlideMenuDriver::~SlideMenuDriver() {
    // The slide's end callback writes to this object, so a slide under way is stopped before the
    // object goes.
    if (mSlideMenuAnimation != 0) {
        mAnimator.stop(mSlideMenuAnimation);
    }
    // The menu may stand in the window rather than in the screen.
    delete mSlideMenu.data();
}

void SlideMenuDriver::build(services::Contents* contents) {
    // Built before it has a delegate, so the settings entry depends only
    // on the edition's user-preference settings.
    mSlideMenu = new navigation::SlideMenuViewController(mScreen.scripture(), contents, &mScreen);
    mSlideMenu->hide();
    mSlideMenu->setDelegate(this);
    // A swipe to the left puts the menu away, whichever side it came from.
    mSlideMenuSwipe = std::make_unique<HorizontalSwipe>(*mSlideMenu);
    connect(mSlideMenuSwipe.get(), &HorizontalSwipe::swiped, this, [this](bool towardsLeft) {
        if (towardsLeft) {
            closeSlideMenu();
        }
    });
    // F9 stands in for the swipe in from the screen's edge.
    auto* open = new QShortcut(
        QKeySequence(Qt::Key_F9), &mScreen, this, [this] { showSlideMenu(); }, Qt::WidgetWithChildrenShortcut);
    // Holding the key down must not start the slide again and again.
    open->setAutoRepeat(false);
    // Ctrl+F is the desktop's way to the search the menu offers.
    auto* find = new QShortcut(
        QKeySequence(Qt::CTRL | Qt::Key_F), &mScreen, this,
        [this] {
            // Asked at each press rather than once in build(), and the shortcut does nothing in an
            // edition without search.
            if (services::editionHasFeature(mScreen.scripture(), "search")) {
                // Taking the menu entry's own path also closes an open menu and leaves full screen
                // before the search comes.
                slideMenuItemSelected(std::string(Constants::searchRequest));
            }
        },
        Qt::WidgetWithChildrenShortcut);
    find->setAutoRepeat(false);
}

navigation::SlideMenuViewController* SlideMenuDriver::slideMenu() const {
    return mSlideMenu.data();
}

// Moves the menu's left edge from fromX to toX, replacing a slide already under way. Both callers
// have checked that the menu exists, as the first move relies on it. From -800 to 0, a progress of
// 0.5 puts the edge at -400.
void SlideMenuDriver::moveSlideMenu(int fromX, int toX, bool removeWhenDone) {
    if (mSlideMenuAnimation != 0) {
        mAnimator.stop(mSlideMenuAnimation);
    }
    // The callbacks hold a guarded pointer, since the menu can be destroyed while it slides; they
    // then leave it alone.
    QPointer<navigation::SlideMenuViewController> menu = mSlideMenu;
    menu->move(fromX, 0);
    mSlideMenuAnimation = mAnimator.animate(
        kSlideDuration, platform::Easing::EaseInOut,
        [menu, fromX, toX](double progress) {
            if (menu) {
                menu->move(fromX + static_cast<int>((toX - fromX) * progress), 0);
            }
        },
        [this, menu, removeWhenDone](bool finished) {
            // Zero means that no slide is running, which is what the destructor and the next slide
            // test before they call stop.
            mSlideMenuAnimation = 0;
            // Only a slide out that ran to its end hides the menu. One that was cut short may have
            // been replaced by a slide back in, which needs the menu visible.
            if (menu && finished && removeWhenDone) {
                menu->hide();
            }
        });
}

void SlideMenuDriver::showSlideMenu() {
    // The audio pauses even when there is no menu to show.
    mAudio.pauseAudio();
    if (!mSlideMenu) {
        return;
    }
    // Over the whole window, bars included.
    QWidget* host = mScreen.window();
    // Changing the parent also hides the widget in Qt, so a menu that has just moved to the window
    // starts from off screen below.
    if (mSlideMenu->parentWidget() != host) {
        mSlideMenu->setParent(host);
    }
    const int width = host->width();
    // The menu comes from the left edge, or from the right one in a right-to-left interface: in a
    // window 800 wide it waits at -800 or at 800.
    const int offScreen = ReadingScreenModes::interfaceIsRightToLeft() ? width : -width;
    // A menu still on its way out turns round where it is. Caught at -300, it slides from -300 to
    // 0 instead of jumping back to the edge first.
    const int from = mSlideMenu->isVisible() ? mSlideMenu->x() : offScreen;
    // Size and place are taken from the window at each opening, and set before the menu is shown
    // so that it does not appear in its final place first.
    mSlideMenu->setGeometry(from, 0, width, host->height());
    // The page's focus comes back when the menu goes.
    if (QWidget* focus = screens::focusInside(mScreen)) {
        mFocusBeforeSlideMenu = focus;
    }
    screens::presentOverlay(mScreen, *mSlideMenu, kSlideMenuOverlay, [menu = mSlideMenu] {
        menu->show();
        menu->raise();
        menu->setFocus();
    });
    // Set as the slide in begins and cleared as the slide out begins, so isVisible() tells where
    // the menu is heading, not whether its widget can still be seen.
    mVisible = true;
    moveSlideMenu(from, 0, false);
}

void SlideMenuDriver::closeSlideMenu() {
    mVisible = false;
    // isHidden() asks whether the menu itself was hidden, so a menu that is open in a window not
    // on show at the moment is still closed.
    if (!mSlideMenu || mSlideMenu->isHidden()) {
        return;
    }
    // The parent's present width is used because the window may have grown since the menu opened,
    // and the menu has to clear its edge.
    const int width = mSlideMenu->parentWidget() != nullptr ? mSlideMenu->parentWidget()->width() : mSlideMenu->width();
    moveSlideMenu(mSlideMenu->x(), ReadingScreenModes::interfaceIsRightToLeft() ? width : -width, true);
    // The focus goes back as the slide out starts, so the reader need not wait for its end to use
    // the keys.
    screens::giveFocusBack(mFocusBeforeSlideMenu, &mScreen);
}

void SlideMenuDriver::slideMenuItemSelected(const std::string& actionId) {
    // Closing the menu and leaving full screen come before the entry's action, whichever entry it
    // is. An empty id does only these two; an id not named below is passed to the navigator as a
    // segue.
    closeSlideMenu();
    mHost.leaveFullScreen();

    if (actionId == Constants::searchRequest) {
        showSearch();
    } else if (actionId == Constants::shareAppRequest) {
        shareApp();
    } else if (actionId == Constants::layoutSegue) {
        showLayoutConfiguration();
    } else if (actionId == Constants::displayContents) {
        mPlace.showContents();
    } else if (actionId == Constants::bookmarkListSegue) {
        showBookmarkList();
    } else if (actionId == Constants::noteListSegue) {
        showNoteList();
    } else if (actionId == Constants::highlightListSegue) {
        showHighlightList();
    } else if (actionId == Constants::historySegue) {
        showHistory();
    } else if (!actionId.empty()) {
        if (screens::Navigator* shown = mScreen.navigator()) {
            shown->performSegue(actionId, mScreen);
        }
    }
}

bool SlideMenuDriver::hasSettingsToShow() {
    // The order matters: the configuration is tested for null before it is asked anything, and the
    // settings are read only with the library loaded.
    if (mScreen.config() == nullptr || !mScreen.config()->isQvt() || !mScreen.scripture().libraryLoaded()) {
        return false;
    }
    const services::Settings& settings = mScreen.scripture().settings();
    for (std::size_t category = 0; category < settings.numberOfCategories(); ++category) {
        // One setting in any category is enough: with counts of 0, 0 and 3 the third category
        // gives true. Categories that are all empty give false.
        if (settings.numberOfSettings(category) > 0) {
            return true;
        }
    }
    return false;
}

void SlideMenuDriver::homeButtonPressed() {
    // In a song book the first press opens the song list, and a press while the list shows goes on
    // to the contents.
    if (currentBookIsSongBook() && !mPlace.songListShows()) {
        mPlace.openSongList();
    } else {
        mPlace.showContents();
    }
}

// With no collection or no current book the answer is false, so the home button then leads to the
// contents.
bool SlideMenuDriver::currentBookIsSongBook() const {
    model::BookCollection* collection = mScreen.scripture().currentBookCollection();
    return collection != nullptr && collection->currentBook() != nullptr &&
           collection->currentBook()->media().isSongBook();
}

// Gives the text first and the subject second, both empty when there are no services. The text is
// the recommendation, a blank line and, when there is an app id, the store link; an id of 123
// makes the link end in id123.
std::pair<QString, QString> SlideMenuDriver::shareAppText() const {
    services::EditionServices* services = mScreen.scripture().services();
    if (services == nullptr) {
        return {};
    }
    const std::string appId = services->features().featureValue("share-apple-id");
    std::string text = services->texts().localizedString("Share_App_Link_Recommend") + "\n\n";
    // Without an app id there is no store page to point at.
    if (!appId.empty()) {
        text += std::string(kAppStoreLink) + appId + "\n\n";
    }
    // An application without a name gives an empty subject, which is also the dialog's window
    // title.
    return {QString::fromStdString(text),
            QString::fromStdString(services->library().getAppName().value_or(std::string()))};
}

void SlideMenuDriver::shareApp() {
    auto [text, subject] = shareAppText();
    // Nothing here deletes the dialog: it does that itself on closing, and the screen as its
    // parent covers the case where it is still open when the screen goes.
    auto* dialog = new ShareAppDialog(std::move(text), std::move(subject), mUrlOpener, &mScreen);
    dialog->openOver(mScreen);
}

void SlideMenuDriver::showSearch() {
    pushScene(mScreen, Constants::searchSelectViewControllerId);
}

void SlideMenuDriver::showAnnotationList(std::string_view annotationType) {
    // The list reads its kind from this property before it shows.
    const QString type = QString::fromUtf8(annotationType.data(), static_cast<qsizetype>(annotationType.size()));
    // The lambda holds its own copy of the type, so it does not depend on how long the caller's
    // string view stays valid.
    pushScene(mScreen, Constants::annotationListViewId,
              [type](screens::Screen& list) { list.setProperty("annotationType", type); });
}

void SlideMenuDriver::showBookmarkList() {
    showAnnotationList(Constants::annotationTypeBookmark);
}

void SlideMenuDriver::showNoteList() {
    showAnnotationList(Constants::annotationTypeNote);
}

void SlideMenuDriver::showHighlightList() {
    showAnnotationList(Constants::annotationTypeHighlight);
}

void SlideMenuDriver::showHistory() {
    pushScene(mScreen, Constants::historyViewControllerId);
}

void SlideMenuDriver::showLayoutConfiguration() {
    // The layout configuration belongs to a page: the page in place shows
    // it; with none there is nothing to configure.
    if (ScripturePageViewController* page = mHost.currentPage()) {
        page->panes().showLayoutConfigPopover();
    }
}

} // namespace vellumry::reading
