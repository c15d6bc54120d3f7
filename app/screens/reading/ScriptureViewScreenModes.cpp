// The reading screen's side of its screen-wide modes: the colour theme of
// the screen's views, the window's changes of shape and the popovers it
// presents, handed to its ReadingScreenModes.

#include "app/model/BookCollection.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/screens/navigation/SlideMenuViewController.h"
#include "app/screens/navigation/SongListViewController.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"
#include "scripture/config/ALSConfig.h"

#include <QResizeEvent>
#include <QToolBar>
#include <QToolButton>

namespace vellumry::reading {

// --- The colour theme -----------------------------------------------------------------

void ScriptureViewController::setColorTheme(const std::string& theme) {
    if (config() == nullptr) {
        return;
    }
    config()->setCurrentColorTheme(theme);
    styleNavigationBar();
    services::EditionServices* services = scripture().services();
    if (services == nullptr || mBars.taskActionBar() == nullptr) {
        return;
    }
    const services::ThemeColors& colors = services->colors();
    screens::setBackgroundColor(*this, colors.viewerBackgroundColor());
    screens::setBackgroundColor(*mBars.positionView(), colors.audioBarBackgroundColor());
    screens::setBackgroundColor(*mBars.vwAudioButton(), colors.audioBarBackgroundColor());
    // The menu's table takes the page background, its rows the theme's
    // colours for it.
    if (navigation::SlideMenuViewController* menu = mSlideMenuDriver.slideMenu()) {
        menu->reloadTable();
    }
    screens::setBackgroundColor(*mBars.audioDividerLine(),
                                colors.borderColor("ui.pane1", scripture().currentBookCollection()));
    const QColor barTint = colors.textSelectBarBackgroundColor();
    const QColor iconTint = colors.textSelectBarIconColor();
    mBars.taskActionBar()->setStyleSheet(QStringLiteral("QToolBar { background-color: %1; border: none; } "
                                                        "QToolButton { color: %2; }")
                                             .arg(barTint.name(), iconTint.name()));
    const bool dark = colors.themes().isDarkTheme();
    screens::setTextColor(*mBars.vwAudioButton(), dark ? QColor(Qt::white) : QColor(Qt::black));
    screens::setTextColor(*mBars.btnMore(), dark ? QColor(Qt::lightGray) : QColor(Qt::darkGray));
}

void ScriptureViewController::changeColorTheme(const std::string& theme) {
    setColorTheme(theme);
    if (ScripturePageViewController* page = mState.currentPageView) {
        page->setColorTheme(theme);
    }
    if (navigation::SongListViewController* songs = mSongList.songList()) {
        songs->refreshStyles();
    }
}

// --- The modes ------------------------------------------------------------------------------

void ScriptureViewController::resizeEvent(QResizeEvent* event) {
    screens::CommonViewController::resizeEvent(event);
    mScreenModes.windowResized(event->size(), mViewLoaded);
}

void ScriptureViewController::adaptPopover(screens::Screen& presented) {
    ReadingScreenModes::adaptivePresentationStyle(presented, mScreenModes.currentTraits());
}

} // namespace vellumry::reading
