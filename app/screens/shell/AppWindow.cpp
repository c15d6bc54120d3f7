#include "app/screens/shell/AppWindow.h"

#include "app/platform/SettingsStore.h"
#include "app/platform/qt/DesktopKeyboard.h"
#include "app/screens/annotations/AnnotationScenes.h"
#include "app/screens/downloads/DownloadScenes.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/SceneIds.h"
#include "app/screens/framework/ScrollBarStyle.h"
#include "app/screens/layouts/LayoutScenes.h"
#include "app/screens/navigation/NavigationScenes.h"
#include "app/screens/reading/ReadingScenes.h"
#include "app/screens/reading/ScripturePageViewController.h"
#include "app/screens/reading/ScriptureViewController.h"
#include "app/screens/search/SearchScenes.h"
#include "app/screens/settings/SettingsScenes.h"
#include "app/screens/shell/DataSaveAlerts.h"
#include "app/screens/shell/DialogAddressAsker.h"
#include "app/screens/shell/EditionLoading.h"
#include "app/screens/shell/StartupErrorScreen.h"
#include "app/screens/shell/StartupLook.h"
#include "app/screens/shell/StartupViewController.h"
#include "app/screens/shell/UnsavedChangesNotice.h"
#include "app/services/AppContext.h"
#include "app/services/EditionLoading.h"
#include "app/services/EditionServices.h"
#include "app/services/ReaderPreferences.h"
#include "app/services/Scripture.h"
#include "common/utils/Log.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace vellumry::shell {

namespace {
// The bundle's word on a splash screen: a desktop window has no launch
// picture of the system's, so the start-up screen shows its busy indicator.
constexpr const char* kShowSplashScreen = "N";
} // namespace

AppWindow::AppWindow(services::AppContext& context, QWidget* parent)
    : QMainWindow(parent), mContext(context), mScripture(context.scripture()), mLoop(context.mainLoop()),
      mScreens(new QStackedWidget) {
    screens::useThemedScrollBars();
    setWindowTitle(QStringLiteral("Vellumry"));
    // Every address out of the program is first put to the reader here.
    mAddressAsker = std::make_unique<DialogAddressAsker>(*this, mContext.animator(), [this]() -> screens::Screen* {
        return mNavigator ? mNavigator->topScreen() : nullptr;
    });
    mContext.setOutsideAddressAsker(mAddressAsker.get());
    resize(1024, 768);
    // The notice of changes not saved yet stands above the screens.
    auto* central = new QWidget(this);
    mColumn = new QVBoxLayout(central);
    mColumn->setContentsMargins(0, 0, 0, 0);
    mColumn->setSpacing(0);
    mColumn->addWidget(mScreens, 1);
    setCentralWidget(central);
    mScenes.registerScene(screens::SceneIds::vellumryNavController, [this] {
        auto reading = std::make_unique<reading::ScriptureViewController>(
            mContext,
            reading::ScriptureViewController::Ports{mContext.webViews(), mContext.animator(), &mContext.urlOpener()});
        reading->loadViewIfNeeded();
        watchFirstPage(reading->currentPage());
        return std::make_unique<screens::NavigationController>(std::move(reading));
    });
    settings::registerSettingsScenes(mScenes, mContext, mContext.webViews(), mContext.urlOpener(),
                                     settings::AppVersion{VELLUMRY_VERSION, ""});
    screens::downloads::registerDownloadScenes(mScenes, mContext);
    navigation::registerNavigationScenes(mScenes, mContext);
    reading::registerReadingScenes(mScenes, mContext, mContext.webViews());
    annotations::registerAnnotationScenes(mScenes, mContext, mContext.webViews(), mContext.urlOpener());
    layouts::registerLayoutScenes(mScenes, mContext);
    search::registerSearchScenes(mScenes, mContext);
    mNavigator = std::make_unique<screens::Navigator>(*mScreens, mScenes);
    auto startup = std::make_unique<StartupViewController>(
        mLoop,
        StartupSequence::Steps{
            .load = [this] { load(); },
            .splashDurationMs = [this] { return mStartFailure ? 0 : splashDurationMs(mScripture); },
            .minimumSplashMs = [this] { return mStartFailure ? 0 : minimumSplashDurationMs(mScripture); },
            .present = [this] { presentMainScreen(); }},
        std::string(kShowSplashScreen));
    mStartup = startup.get();
    mNavigator->setRoot(std::move(startup));
    mDataSaveAlerts = std::make_unique<DataSaveAlerts>(*this, *mNavigator, mContext);
    mColumn->insertWidget(0, &mDataSaveAlerts->notice());
    // The desktop's way to leave: closing the last window ends the program.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this, this, [this] { close(); });
    quit->setAutoRepeat(false);
}

AppWindow::~AppWindow() {
    // A question still open is answered Cancel.
    mContext.setOutsideAddressAsker(nullptr);
    mAddressAsker.reset();
    mDataSaveAlerts.reset();
    mNavigator.reset();
    delete mScreens;
}

void AppWindow::bringToFront() {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void AppWindow::closeEvent(QCloseEvent* event) {
    // The reader's answer to the screen's question decides: the close (or
    // the quit) goes on once the screen has done what they chose, on the
    // next turn of the loop, after the screen has left.
    const auto closeAfterAll = [window = QPointer<AppWindow>(this)] {
        if (window) {
            QTimer::singleShot(0, window.data(), [shown = window.data()] { shown->close(); });
        }
    };
    if (screens::Screen* top = currentScreen(); top != nullptr && !top->shouldCloseWindow(closeAfterAll)) {
        if (mDataSaveAlerts) {
            mDataSaveAlerts->closeRefused();
        }
        event->ignore();
        return;
    }
    // Changes of the reader's that wait to be saved are not dropped unasked.
    if (mDataSaveAlerts && !mDataSaveAlerts->mayClose(closeAfterAll)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void AppWindow::showEvent(QShowEvent* event) {
    if (!mShownBefore && !mScripture.services()) {
        // The reader's theme from the first frame, as far as it is known
        // before the edition is read.
        showStartupColours(defaultStartupColours(
            mContext.settings().text(services::ReaderPreferences::THEME_KEY).value_or(std::string())));
    }
    QMainWindow::showEvent(event);
    if (!std::exchange(mShownBefore, true)) {
        activateWindow();
    }
}

bool AppWindow::event(QEvent* event) {
    // The first web view makes Qt build the window anew (for its drawing
    // surface), and the keyboard the old one had goes back to the desktop:
    // the new one takes it, unless another program has it by now.
    if (event->type() == QEvent::WinIdChange && isVisible() && platform::keyboardFreeFor(*this)) {
        activateWindow();
    }
    return QMainWindow::event(event);
}

void AppWindow::load() {
    mStartFailure = services::loadEdition(mContext);
    if (mStartFailure) {
        log::write("Error on load of assets: " + *mStartFailure);
        return;
    }
    if (services::EditionServices* services = mScripture.services()) {
        showStartupColours(editionStartupColours(services->colors()));
    }
    // Made now, the main screen's page loads during the splash wait, behind
    // the start-up screen, instead of after it.
    mPreparedMain = mNavigator->instantiate(screens::SceneIds::vellumryNavController);
}

void AppWindow::showStartupColours(const StartupColours& colours) {
    // The window shows its own background wherever no screen stands yet.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colours.background);
    setPalette(palette);
    setAutoFillBackground(true);
    if (mStartup != nullptr) {
        applyStartupColours(*mStartup, colours);
    }
}

void AppWindow::watchFirstPage(reading::ScripturePageViewController* page) {
    if (page == nullptr) {
        firstPageDone(false);
        return;
    }
    // Start-up waits for the first pane's page, whether it shows or fails.
    const auto report = [window = QPointer<AppWindow>(this)](bool pane1, bool loaded) {
        if (window && pane1 && !window->mFirstPageLoaded) {
            window->firstPageDone(loaded);
        }
    };
    connect(page, &reading::ScripturePageViewController::paneLoaded, this,
            [report](bool pane1) { report(pane1, true); });
    connect(page, &reading::ScripturePageViewController::paneLoadFailed, this,
            [report](bool pane1) { report(pane1, false); });
}

void AppWindow::firstPageDone(bool loaded) {
    mFirstPageLoaded = loaded;
    // The start-up screen need wait no longer for it.
    if (mStartup != nullptr) {
        mStartup->firstPageReady();
    }
    reportStartWhenDone();
}

void AppWindow::reportStartWhenDone() {
    if (mMainPresented && mFirstPageLoaded && !mStartReported) {
        mStartReported = true;
        emit startFinished(*mFirstPageLoaded);
    }
}

void AppWindow::presentMainScreen() {
    if (mStartFailure) {
        mNavigator->presentModal(std::make_unique<StartupErrorScreen>(mScripture.assetsFolder(), *mStartFailure),
                                 *mStartup);
        emit startFinished(false);
        return;
    }
    std::unique_ptr<screens::Screen> main = std::move(mPreparedMain);
    if (!main) {
        main = mNavigator->instantiate(screens::SceneIds::vellumryNavController);
    }
    if (main) {
        mNavigator->presentModal(std::move(main), *mStartup);
        mMainPresented = true;
        reportStartWhenDone();
    }
}

} // namespace vellumry::shell
