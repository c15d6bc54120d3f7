// The reading screen's screen-wide modes: the page's scroll position as a
// fraction of its height, full screen, the orientation a book asks for, a
// change of the window's shape, and the colour theme of the screen's views.

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/WebView.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/screens/navigation/SlideMenuViewController.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/settings/AudioSpeedViewController.h"
#include "app/screens/settings/TextSizeViewController.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"
#include "common/utils/Log.h"
#include "scripture/config/ALSConfig.h"

#include <QPointer>
#include <QResizeEvent>
#include <QToolBar>
#include <QToolButton>

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace vellumry::reading {

namespace {

using Constants = model::Constants;

constexpr std::string_view kScrollHeightScript = "(function getScrollHeight() {    return(calcScrollHeight()); })()";
constexpr std::string_view kScrollYScript = "(function getScrollY() {    return(calcScrollY()); })()";
constexpr std::string_view kScrollXScript = "(function getScrollX() {    return(window.pageXOffset); })()";
// Where the picture book's title strip waits outside full screen.
constexpr double kImageTitleHiddenTop = -40;

// The whole answer as a floating-point number.
std::optional<double> parseDouble(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The decimal integer the answer starts with; a page offset may carry a
// fraction of a pixel, which is dropped.
std::optional<std::int64_t> parseInteger(const std::string& text) {
    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || (stop != text.data() + text.size() && *stop != '.')) {
        return std::nullopt;
    }
    return value;
}

// A decimal floating-point text: 0.0, 1234.5.
std::string decimalText(double value) {
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed);
    std::string text(buffer.data(), error == std::errc() ? end : buffer.data());
    if (text.find('.') == std::string::npos) {
        text += ".0";
    }
    return text;
}

} // namespace

// --- The scroll position ----------------------------------------------------------

platform::WebView* ScriptureViewController::chapterPageView() const {
    // A contents screen's page has none of a chapter page's scroll functions.
    ScripturePageViewController* page = mState.currentPageView;
    return page != nullptr && !mState.displayingContents ? page->webView() : nullptr;
}

void ScriptureViewController::getScrollFraction(std::function<void(double)> done) {
    platform::WebView* view = chapterPageView();
    if (view == nullptr) {
        done(0);
        return;
    }
    // A view that goes answers nothing more, so it is safe to use here.
    view->runScript(std::string(kScrollHeightScript), [view, done](const platform::WebView::ScriptResult& height) {
        const std::optional<double> scrollHeight = height.ok ? parseDouble(height.value) : std::nullopt;
        if (!scrollHeight || *scrollHeight <= 0) {
            done(0);
            return;
        }
        view->runScript(std::string(kScrollYScript),
                        [scrollHeight, done](const platform::WebView::ScriptResult& offset) {
                            const std::optional<std::int64_t> y =
                                offset.ok ? parseInteger(offset.value) : std::nullopt;
                            done(y ? static_cast<double>(*y) / *scrollHeight : 0.0);
                        });
    });
}

void ScriptureViewController::scrollToFraction(double fraction) {
    platform::WebView* view = chapterPageView();
    if (view == nullptr) {
        return;
    }
    view->runScript(std::string(kScrollHeightScript), [view, fraction](const platform::WebView::ScriptResult& height) {
        const std::optional<double> scrollHeight = height.ok ? parseDouble(height.value) : std::nullopt;
        if (!scrollHeight) {
            return;
        }
        view->runScript(std::string(kScrollXScript),
                        [view, y = *scrollHeight * fraction](const platform::WebView::ScriptResult& offset) {
                            const double x = offset.ok ? parseDouble(offset.value).value_or(0.0) : 0.0;
                            view->runScript("window.scrollTo(" + decimalText(x) + ", " + decimalText(y) + ")",
                                            nullptr);
                        });
    });
}

// --- Full screen ------------------------------------------------------------------------

void ScriptureViewController::toggleFullScreen() {
    screens::NavigationController* navigation = navigationController();
    // The bar's own state decides, so a bar hidden by another screen is
    // shown by the next toggle.
    mState.fullscreen = navigation != nullptr ? !navigation->isNavigationBarHidden() : !mState.fullscreen;
    if (navigation != nullptr) {
        navigation->setNavigationBarHidden(mState.fullscreen);
    }
    if (mState.audioOn) {
        hideAudioBar(mState.fullscreen);
        if (isPictureBookLandscape() && shownBook()->media().currentChapterHasAudio()) {
            hideImageTitleView(!mState.fullscreen);
            mBars.imageTitleViewTopConstraint =
                mState.fullscreen ? mBars.imageAudioViewBottomConstraint : kImageTitleHiddenTop;
        } else {
            hideImageTitleView(true);
        }
    }
    setNeedsStatusBarAppearanceUpdate();
}

bool ScriptureViewController::prefersStatusBarHidden() const {
    screens::NavigationController* navigation = navigationController();
    return navigation != nullptr && navigation->isNavigationBarHidden();
}

void ScriptureViewController::setNeedsStatusBarAppearanceUpdate() {
    if (screens::Navigator* shown = navigator()) {
        shown->traits().setStatusBarHidden(prefersStatusBarHidden());
    }
}

// --- Orientation ------------------------------------------------------------------------

ScriptureViewController::OrientationMask ScriptureViewController::supportedInterfaceOrientations() const {
    const std::string& lock = mState.currentOrientationLock;
    if (shownBook() == nullptr || lock.empty() || lock == Constants::orientationNone) {
        return OrientationMask::All;
    }
    return lock == Constants::orientationPortrait ? OrientationMask::Portrait : OrientationMask::Landscape;
}

void ScriptureViewController::applyOrientationLock(const model::Book& book) {
    const std::string lock = book.lockOrientation().value_or("");
    std::string& current = mState.currentOrientationLock;
    if (lock != current) {
        const screens::DeviceTraits traits = navigator() != nullptr
                                                 ? navigator()->traits().current()
                                                 : screens::DeviceTraits::forWindowSize(window()->size());
        const bool portrait = traits.isPortrait();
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

void ScriptureViewController::forceOrientation(std::string_view orientation) {
    log::write("Orientation not forced on the desktop: " + std::string(orientation));
    if (screens::Navigator* shown = navigator()) {
        shown->traits().forceOrientation(orientation == "portrait" ? screens::DeviceOrientation::Portrait
                                                                   : screens::DeviceOrientation::Landscape);
    }
}

void ScriptureViewController::resizeEvent(QResizeEvent* event) {
    screens::CommonViewController::resizeEvent(event);
    // A window turned on its side is the desktop's rotation.
    const screens::DeviceOrientation orientation = screens::DeviceTraits::forWindowSize(event->size()).orientation;
    if (mViewLoaded && mLastOrientation && *mLastOrientation != orientation) {
        viewWillTransitionToSize(event->size());
    }
    mLastOrientation = orientation;
}

void ScriptureViewController::viewWillTransitionToSize(QSize /*size*/) {
    QPointer<ScriptureViewController> self(this);
    getScrollFraction([self](double fraction) {
        if (!self) {
            return;
        }
        ReadingScreenState& state = self->mState;
        state.scrollOffsetLoad = fraction;
        if (self->isPictureBookLandscape() && self->shownBook()->media().currentChapterHasAudio()) {
            state.audioOn = true;
            self->hideImageAudioView(false);
            state.fullscreen = true;
            if (screens::NavigationController* navigation = self->navigationController()) {
                navigation->setNavigationBarHidden(true);
            }
            self->hideImageTitleView(false);
        } else {
            self->hideImageAudioView(true);
            self->hideImageTitleView(true);
        }
        self->updateNavigationBar();
        self->updateActionBar();
        // The page keeps the reader's relative place.
        self->scrollToFraction(state.scrollOffsetLoad);
    });
}

// --- The colour theme -----------------------------------------------------------------

void ScriptureViewController::setColorTheme(const std::string& theme) {
    if (config() == nullptr) {
        return;
    }
    config()->setCurrentColorTheme(theme);
    styleNavigationBar();
    services::EditionServices* services = scripture().services();
    if (services == nullptr || mBars.taskActionBar == nullptr) {
        return;
    }
    const services::ThemeColors& colors = services->colors();
    screens::setBackgroundColor(*this, colors.viewerBackgroundColor());
    screens::setBackgroundColor(*mBars.positionView, colors.audioBarBackgroundColor());
    screens::setBackgroundColor(*mBars.vwAudioButton, colors.audioBarBackgroundColor());
    // The menu's table takes the page background, its rows the theme's
    // colours for it.
    if (navigation::SlideMenuViewController* menu = slideMenu()) {
        menu->reloadTable();
    }
    screens::setBackgroundColor(*mBars.audioDividerLine, colors.borderColor("ui.pane1", scripture().currentBookCollection()));
    const QColor barTint = colors.textSelectBarBackgroundColor();
    const QColor iconTint = colors.textSelectBarIconColor();
    mBars.taskActionBar->setStyleSheet(QStringLiteral("QToolBar { background-color: %1; border: none; } "
                                                      "QToolButton { color: %2; }")
                                           .arg(barTint.name(), iconTint.name()));
    const bool dark = colors.isDarkTheme();
    screens::setTextColor(*mBars.vwAudioButton, dark ? QColor(Qt::white) : QColor(Qt::black));
    screens::setTextColor(*mBars.btnMore, dark ? QColor(Qt::lightGray) : QColor(Qt::darkGray));
}

void ScriptureViewController::changeTheme(const std::string& theme) {
    setColorTheme(theme);
    if (ScripturePageViewController* page = mState.currentPageView) {
        page->setColorTheme(theme);
    }
    if (navigation::SongListViewController* songs = mSongbookList) {
        songs->refreshStyles();
    }
}

// --- Popovers ------------------------------------------------------------------------------

ScriptureViewController::PresentationStyle
ScriptureViewController::adaptivePresentationStyle(screens::Screen& presented, const screens::DeviceTraits& traits) {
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

void ScriptureViewController::adaptPopover(screens::Screen& presented) {
    const screens::DeviceTraits traits = navigator() != nullptr
                                             ? navigator()->traits().current()
                                             : screens::DeviceTraits::forWindowSize(window()->size());
    adaptivePresentationStyle(presented, traits);
}

} // namespace vellumry::reading
