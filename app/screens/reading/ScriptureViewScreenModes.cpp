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

namespace {

// The action bar's glyphs stand for icons: about as large as its icons.
constexpr int kActionGlyphPixels = 20;

} // namespace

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
    mBars.taskActionBar()->setStyleSheet(
        QStringLiteral("QToolBar { background-color: %1; border: none; } ").arg(barTint.name()) +
        screens::barButtonRules(QStringLiteral("QToolButton"), colors.textSelectBarIconColor(), barTint,
                                kActionGlyphPixels));
    const bool dark = colors.themes().isDarkTheme();
    const QColor audioTint = dark ? QColor(Qt::white) : QColor(Qt::black);
    const QColor moreTint = dark ? QColor(Qt::lightGray) : QColor(Qt::darkGray);
    screens::setTextColor(*mBars.vwAudioButton(), audioTint);
    screens::setTextColor(*mBars.btnMore(), moreTint);
    // The position row's times stand on the same bar.
    screens::setTextColor(*mBars.positionView(), audioTint);
    // The tints drawn in every state of the buttons: a style's own hover or
    // focus fill may be the very colour of the glyph. Each button has its
    // own rules: a style sheet on the row would take back the row's colours
    // at the next change of theme.
    const QColor audioBar = colors.audioBarBackgroundColor();
    for (QToolButton* button : mBars.vwAudioButton()->findChildren<QToolButton*>()) {
        button->setStyleSheet(screens::barButtonRules(QStringLiteral("QToolButton"),
                                                      button == mBars.btnMore() ? moreTint : audioTint, audioBar));
    }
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
