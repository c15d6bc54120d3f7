// The reading screen's screen-wide modes: full screen, the orientation a book
// asks for, a change of the window's shape, how popovers fit the window, and
// the direction of the whole interface, left to right or right to left, as
// the reader's setting "app-layout-direction" asks: fixed, that of the
// interface language, or that of the shown book's text.
#include "app/screens/reading/ReadingScreenModes.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/MainLoop.h"
#include "app/screens/framework/CommonViewController.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneIds.h"
#include "app/screens/reading/ReadingBars.h"
#include "app/screens/reading/ReadingScreenState.h"
#include "app/screens/reading/ScreenAround.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/settings/AudioSpeedViewController.h"
#include "app/screens/settings/TextSizeViewController.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"
#include "app/services/Setting.h"
#include "app/services/Settings.h"
#include "common/config/settings/ALCCommonPrefs.h"
#include "common/utils/Log.h"
#include "common/writingsystem/ALCWritingSystem.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSBookCollection.h"

#include <QApplication>
#include <QPointer>

#include <memory>

namespace vellumry::reading {

namespace {

using Constants = model::Constants;

// Where the picture book's title strip waits outside full screen.
constexpr double kImageTitleHiddenTop = -40;

// The stored values of the direction setting.
constexpr std::string_view kLeftToRight = "ltr";
constexpr std::string_view kRightToLeft = "rtl";
constexpr std::string_view kInterfaceLanguage = "interface-language";
constexpr std::string_view kText = "text";

} // namespace

ReadingScreenModes::ReadingScreenModes(screens::CommonViewController& screen, ReadingScreenModesHost& host,
                                       ReadingScreenState& state, ReadingBars& bars, services::AppContext& context)
    : mScreen(screen), mHost(host), mState(state), mBars(bars), mContext(context) {}

screens::DeviceTraits ReadingScreenModes::currentTraits() const {
    return traitsAround(mScreen);
}

// --- Full screen ------------------------------------------------------------------------

void ReadingScreenModes::toggleFullScreen() {
    screens::NavigationController* navigation = mScreen.navigationController();
    // The bar's own state decides, so a bar hidden by another screen is
    // shown by the next toggle.
    mState.fullscreen = navigation != nullptr ? !navigation->isNavigationBarHidden() : !mState.fullscreen;
    if (navigation != nullptr) {
        navigation->setNavigationBarHidden(mState.fullscreen);
    }
    if (mState.audioOn) {
        mHost.hideAudioBar(mState.fullscreen);
        if (mHost.isPictureBookLandscape() && mHost.shownBook()->media().currentChapterHasAudio()) {
            mBars.hideImageTitleView(!mState.fullscreen);
            mBars.setImageTitleViewTopConstraint(mState.fullscreen ? mBars.imageAudioViewBottomConstraint()
                                                                   : kImageTitleHiddenTop);
        } else {
            mBars.hideImageTitleView(true);
        }
    }
    setNeedsStatusBarAppearanceUpdate();
}

bool ReadingScreenModes::prefersStatusBarHidden() const {
    screens::NavigationController* navigation = mScreen.navigationController();
    return navigation != nullptr && navigation->isNavigationBarHidden();
}

void ReadingScreenModes::setNeedsStatusBarAppearanceUpdate() {
    if (screens::Navigator* shown = mScreen.navigator()) {
        shown->traits().setStatusBarHidden(prefersStatusBarHidden());
    }
}

// --- Orientation ------------------------------------------------------------------------

ReadingScreenModes::OrientationMask ReadingScreenModes::supportedInterfaceOrientations() const {
    const std::string& lock = mOrientationLock;
    if (mHost.shownBook() == nullptr || lock.empty() || lock == Constants::orientationNone) {
        return OrientationMask::All;
    }
    return lock == Constants::orientationPortrait ? OrientationMask::Portrait : OrientationMask::Landscape;
}

void ReadingScreenModes::applyOrientationLock(const model::Book& book) {
    const std::string lock = book.lockOrientation().value_or("");
    std::string& current = mOrientationLock;
    if (lock != current) {
        const bool portrait = currentTraits().isPortrait();
        if (lock.empty()) {
            if (current == Constants::orientationLandscape) {
                if (portrait) {
                    forceOrientation("portrait");
                }
            } else if (!portrait) {
                // With no lock left the interface follows the device as it is held.
                forceOrientation("landscape");
            }
        } else if (lock == Constants::orientationLandscape) {
            if (portrait) {
                forceOrientation("landscape right");
            }
        } else if (!portrait) {
            // "portrait" and also "none" turn a sideways device upright here.
            forceOrientation("portrait");
        }
    }
    current = lock;
}

void ReadingScreenModes::forceOrientation(std::string_view orientation) {
    log::write("Orientation not forced on the desktop: " + std::string(orientation));
    if (screens::Navigator* shown = mScreen.navigator()) {
        shown->traits().forceOrientation(orientation == "portrait" ? screens::DeviceOrientation::Portrait
                                                                   : screens::DeviceOrientation::Landscape);
    }
}

void ReadingScreenModes::windowResized(QSize size, bool viewLoaded) {
    const screens::DeviceOrientation orientation = screens::DeviceTraits::forWindowSize(size).orientation;
    if (viewLoaded && mLastOrientation && *mLastOrientation != orientation) {
        viewWillTransitionToSize(size);
    }
    mLastOrientation = orientation;
}

void ReadingScreenModes::viewWillTransitionToSize(QSize /*size*/) {
    // The page keeps the reader's place itself, at the verse it shows: a
    // share of its height would move the reader as the text runs anew.
    if (mHost.isPictureBookLandscape() && mHost.shownBook()->media().currentChapterHasAudio()) {
        mState.audioOn = true;
        mHost.hideImageAudioView(false);
        mState.fullscreen = true;
        if (screens::NavigationController* navigation = mScreen.navigationController()) {
            navigation->setNavigationBarHidden(true);
        }
        mBars.hideImageTitleView(false);
    } else {
        mHost.hideImageAudioView(true);
        mBars.hideImageTitleView(true);
    }
    mHost.updateBars();
}

// --- Popovers ------------------------------------------------------------------------------

ReadingScreenModes::PresentationStyle
ReadingScreenModes::adaptivePresentationStyle(screens::Screen& presented, const screens::DeviceTraits& traits) {
    PresentationStyle style = PresentationStyle::CurrentContext;
    if (auto* common = dynamic_cast<screens::CommonViewController*>(&presented)) {
        if (traits.isPad()) {
            common->setCompactMode(false);
        } else {
            // A phone-like window is compact across.
            common->setCompactMode(true);
        }
    }
    // These stay popovers whatever the window.
    if (presented.inherits("vellumry::screens::downloads::DownloadProgressViewController") ||
        dynamic_cast<settings::TextSizeViewController*>(&presented) != nullptr ||
        dynamic_cast<settings::AudioSpeedViewController*>(&presented) != nullptr) {
        style = PresentationStyle::None;
    }
    return style;
}

// --- The interface direction -----------------------------------------------------------------

void ReadingScreenModes::applyAppLayoutDirection() {
    const services::Setting* setting =
        mScreen.scripture().settings().setting(ALCCommonPrefs::PREF_APP_LAYOUT_DIRECTION);
    if (setting == nullptr) {
        return;
    }
    // Compared as whole texts: "RTL" is no stored value of the setting.
    const std::string value = setting->currentValue();
    if (value == kLeftToRight) {
        setInterfaceDirection(false);
    } else if (value == kRightToLeft) {
        setInterfaceDirection(true);
    } else if (value == kInterfaceLanguage) {
        setInterfaceDirection(mScreen.config() != nullptr &&
                              isRightToLeft(mScreen.config()->getCurrentInterfaceLanguage()));
    } else if (value == kText) {
        const model::Book* book = mHost.shownBook();
        const model::BookCollection* collection = book != nullptr ? book->bookCollection() : nullptr;
        const ALSBookCollection* core = collection != nullptr ? collection->alsBookCollection() : nullptr;
        setInterfaceDirection(core != nullptr &&
                              core->getStylesInfo(book->getBook()).getTextDirection().getText() == "RTL");
    }
}

bool ReadingScreenModes::isRightToLeft(const ALCWritingSystem* writingSystem) {
    return writingSystem != nullptr && writingSystem->getTextDirection().getText() == "RTL";
}

bool ReadingScreenModes::interfaceIsRightToLeft() {
    return QApplication::layoutDirection() == Qt::RightToLeft;
}

void ReadingScreenModes::setInterfaceDirection(bool rightToLeft) {
    if (rightToLeft == interfaceIsRightToLeft()) {
        return;
    }
    // Every widget of the application, those made later too, lays out in
    // the new direction.
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    // The main screen is built anew in the new direction, restoring the
    // reader's place. Done on the loop: the new root replaces this screen,
    // which must not go while it is still at work. A screen not on a window
    // yet is itself being built in the new direction: nothing to replace.
    screens::Navigator* shown = mScreen.navigator();
    if (shown == nullptr) {
        return;
    }
    mContext.mainLoop().post([navigatorAlive = QPointer<screens::Navigator>(shown)] {
        if (!navigatorAlive) {
            return;
        }
        if (std::unique_ptr<screens::Screen> main =
                navigatorAlive->instantiate(screens::SceneIds::vellumryNavController)) {
            navigatorAlive->setRoot(std::move(main));
        }
    });
}

} // namespace vellumry::reading
