// The reading screen's main menu: opening and closing the slide menu, and
// what each of its entries does. Also the home button and the share sheet.

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/Animator.h"
#include "app/screens/common/FocusHandOver.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/navigation/SlideMenuViewController.h"
#include "app/screens/reading/HorizontalSwipe.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/reading/ShareAppDialog.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"
#include "app/services/Settings.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

#include <QShortcut>
#include <QToolButton>

#include <chrono>

namespace vellumry::reading {

namespace {

using model::Constants;

constexpr std::chrono::milliseconds kSlideDuration{300};
// What the navigator's records call the menu.
constexpr std::string_view kSlideMenuOverlay = "SlideMenu";
// The store page of the application, followed by its id.
constexpr std::string_view kAppStoreLink = "https://apps.apple.com/app/id";

} // namespace

navigation::SlideMenuViewController* ScriptureViewController::slideMenu() const {
    return mSlideMenu.data();
}

void ScriptureViewController::buildSlideMenu() {
    // Built before it has a delegate, so the settings entry depends only
    // on the edition's user-preference settings.
    mSlideMenu = new navigation::SlideMenuViewController(scripture(), mContents, this);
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
    auto* open = new QShortcut(QKeySequence(Qt::Key_F9), this, this, [this] { showSlideMenu(); },
                               Qt::WidgetWithChildrenShortcut);
    open->setAutoRepeat(false);
    // Ctrl+F is the desktop's way to the search the menu offers.
    auto* find = new QShortcut(
        QKeySequence(Qt::CTRL | Qt::Key_F), this, this,
        [this] {
            if (hasFeature("search")) {
                slideMenuItemSelected(std::string(Constants::searchRequest));
            }
        },
        Qt::WidgetWithChildrenShortcut);
    find->setAutoRepeat(false);
}

void ScriptureViewController::moveSlideMenu(int fromX, int toX, bool removeWhenDone) {
    if (mSlideMenuAnimation != 0) {
        mPorts.animator.stop(mSlideMenuAnimation);
    }
    QPointer<navigation::SlideMenuViewController> menu = mSlideMenu;
    menu->move(fromX, 0);
    mSlideMenuAnimation = mPorts.animator.animate(
        kSlideDuration, platform::Easing::EaseInOut,
        [menu, fromX, toX](double progress) {
            if (menu) {
                menu->move(fromX + static_cast<int>((toX - fromX) * progress), 0);
            }
        },
        [this, menu, removeWhenDone](bool finished) {
            mSlideMenuAnimation = 0;
            if (menu && finished && removeWhenDone) {
                menu->hide();
            }
        });
}

void ScriptureViewController::showSlideMenu() {
    pauseAudio();
    if (!mSlideMenu) {
        return;
    }
    // Over the whole window, bars included.
    QWidget* host = window();
    if (mSlideMenu->parentWidget() != host) {
        mSlideMenu->setParent(host);
    }
    const int width = host->width();
    const int offScreen = interfaceIsRightToLeft() ? width : -width;
    const int from = mSlideMenu->isVisible() ? mSlideMenu->x() : offScreen;
    mSlideMenu->setGeometry(from, 0, width, host->height());
    // The page's focus comes back when the menu goes.
    if (QWidget* focus = screens::focusInside(*this)) {
        mFocusBeforeSlideMenu = focus;
    }
    screens::presentOverlay(*this, *mSlideMenu, kSlideMenuOverlay, [menu = mSlideMenu] {
        menu->show();
        menu->raise();
        menu->setFocus();
    });
    mState.slideMenuVisible = true;
    moveSlideMenu(from, 0, false);
}

void ScriptureViewController::closeSlideMenu() {
    mState.slideMenuVisible = false;
    if (!mSlideMenu || mSlideMenu->isHidden()) {
        return;
    }
    const int width = mSlideMenu->parentWidget() != nullptr ? mSlideMenu->parentWidget()->width() : mSlideMenu->width();
    moveSlideMenu(mSlideMenu->x(), interfaceIsRightToLeft() ? width : -width, true);
    screens::giveFocusBack(mFocusBeforeSlideMenu, this);
}

void ScriptureViewController::slideMenuItemSelected(const std::string& actionId) {
    closeSlideMenu();
    if (screens::NavigationController* navigation = navigationController()) {
        navigation->setNavigationBarHidden(false);
    }
    mState.fullscreen = false;

    if (actionId == Constants::searchRequest) {
        showSearch();
    } else if (actionId == Constants::shareAppRequest) {
        shareApp();
    } else if (actionId == Constants::layoutSegue) {
        showLayoutConfiguration();
    } else if (actionId == Constants::displayContents) {
        showContents();
    } else if (actionId == Constants::bookmarkListSegue) {
        showBookmarkList();
    } else if (actionId == Constants::noteListSegue) {
        showNoteList();
    } else if (actionId == Constants::highlightListSegue) {
        showHighlightList();
    } else if (actionId == Constants::historySegue) {
        showHistory();
    } else if (!actionId.empty()) {
        if (screens::Navigator* shown = navigator()) {
            shown->performSegue(actionId, *this);
        }
    }
}

bool ScriptureViewController::hasSettingsToShow() {
    if (config() == nullptr || !config()->isQvt() || !scripture().libraryLoaded()) {
        return false;
    }
    const services::Settings& settings = scripture().settings();
    for (std::size_t category = 0; category < settings.numberOfCategories(); ++category) {
        if (settings.numberOfSettings(category) > 0) {
            return true;
        }
    }
    return false;
}

void ScriptureViewController::homeButtonPressed() {
    if (currentBookIsSongBook() && !mState.displayingSongList) {
        showSongList();
    } else {
        showContents();
    }
}

bool ScriptureViewController::currentBookIsSongBook() const {
    model::BookCollection* collection = scripture().currentBookCollection();
    return collection != nullptr && collection->currentBook() != nullptr && collection->currentBook()->media().isSongBook();
}

std::pair<QString, QString> ScriptureViewController::shareAppText() const {
    services::EditionServices* services = scripture().services();
    if (services == nullptr) {
        return {};
    }
    const std::string appId = services->features().featureValue("share-apple-id");
    std::string text = services->texts().localizedString("Share_App_Link_Recommend") + "\n\n";
    // Without an app id there is no store page to point at.
    if (!appId.empty()) {
        text += std::string(kAppStoreLink) + appId + "\n\n";
    }
    return {QString::fromStdString(text),
            QString::fromStdString(services->library().getAppName().value_or(std::string()))};
}

void ScriptureViewController::shareApp() {
    auto [text, subject] = shareAppText();
    auto* dialog = new ShareAppDialog(std::move(text), std::move(subject), mPorts.urlOpener, this);
    dialog->open();
}

void ScriptureViewController::pushScene(std::string_view sceneId,
                                        const std::function<void(screens::Screen&)>& setUp) {
    screens::Navigator* shown = navigator();
    if (shown == nullptr) {
        return;
    }
    // A scene this build does not have is the navigator's recorded failure.
    std::unique_ptr<screens::Screen> screen = shown->instantiate(sceneId);
    if (!screen) {
        return;
    }
    if (setUp) {
        setUp(*screen);
    }
    shown->push(std::move(screen), *this);
}

void ScriptureViewController::showSearch() {
    pushScene(Constants::searchSelectViewControllerId);
}

void ScriptureViewController::showAnnotationList(std::string_view annotationType) {
    // The list reads its kind from this property before it shows.
    const QString type = QString::fromUtf8(annotationType.data(), static_cast<qsizetype>(annotationType.size()));
    pushScene(Constants::annotationListViewId,
              [type](screens::Screen& list) { list.setProperty("annotationType", type); });
}

void ScriptureViewController::showBookmarkList() {
    showAnnotationList(Constants::annotationTypeBookmark);
}

void ScriptureViewController::showNoteList() {
    showAnnotationList(Constants::annotationTypeNote);
}

void ScriptureViewController::showHighlightList() {
    showAnnotationList(Constants::annotationTypeHighlight);
}

void ScriptureViewController::showHistory() {
    pushScene(Constants::historyViewControllerId);
}

void ScriptureViewController::showLayoutConfiguration() {
    // The layout configuration belongs to a page: the page in place shows
    // it; with none there is nothing to configure.
    if (ScripturePageViewController* page = mState.currentPageView) {
        page->showLayoutConfigPopover();
    }
}

} // namespace vellumry::reading
