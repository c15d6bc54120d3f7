#include "app/screens/shell/AppWindow.h"

#include "app/screens/shell/EditionLoading.h"
#include "app/screens/shell/ReadingPlaceholderScreen.h"
#include "app/screens/shell/StartupErrorScreen.h"
#include "app/screens/shell/StartupViewController.h"
#include "app/services/Scripture.h"
#include "common/utils/Log.h"

#include <QPointer>
#include <QStackedWidget>

namespace vellumry::shell {

namespace {
// The bundle's word on a splash screen: a desktop window has no launch
// picture of the system's, so the start-up screen shows its busy indicator.
constexpr const char* kShowSplashScreen = "N";
} // namespace

AppWindow::AppWindow(services::Scripture& scripture, platform::MainLoop& loop, QWidget* parent)
    : QMainWindow(parent), mScripture(scripture), mLoop(loop), mScreens(new QStackedWidget(this)) {
    setWindowTitle(QStringLiteral("Vellumry"));
    resize(1024, 768);
    setCentralWidget(mScreens);
    mStartup = new StartupViewController(
        loop,
        {.load = [this] { load(); },
         .splashDurationMs = [this] { return mStartFailure ? 0 : splashDurationMs(mScripture); },
         .present = [this] { presentMainScreen(); }},
        std::string(kShowSplashScreen), mScreens);
    mScreens->addWidget(mStartup);
}

AppWindow::~AppWindow() = default;

QWidget* AppWindow::currentScreen() const {
    return mScreens->currentWidget();
}

void AppWindow::load() {
    mStartFailure = loadEdition(mScripture);
    if (mStartFailure) {
        log::write("Error on load of assets: " + *mStartFailure);
    }
}

void AppWindow::presentMainScreen() {
    if (mStartFailure) {
        auto* error = new StartupErrorScreen(mScripture.assetsFolder(), *mStartFailure, mScreens);
        mScreens->addWidget(error);
        mScreens->setCurrentWidget(error);
        emit startFinished(false);
        return;
    }
    mReading = new ReadingPlaceholderScreen(mScripture, mLoop, mScreens);
    mScreens->addWidget(mReading);
    mScreens->setCurrentWidget(mReading);
    mReading->showFirstChapter([window = QPointer<AppWindow>(this)](bool loaded) {
        if (window) {
            emit window->startFinished(loaded);
        }
    });
}

} // namespace vellumry::shell
