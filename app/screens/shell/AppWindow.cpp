#include "app/screens/shell/AppWindow.h"

#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/SceneIds.h"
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
    mScenes.registerScene(screens::SceneIds::vellumryNavController, [this] {
        auto reading = std::make_unique<ReadingPlaceholderScreen>(mScripture, mLoop);
        reading->showFirstChapter([window = QPointer<AppWindow>(this)](bool loaded) {
            if (window) {
                emit window->startFinished(loaded);
            }
        });
        return std::make_unique<screens::NavigationController>(std::move(reading));
    });
    mNavigator = std::make_unique<screens::Navigator>(*mScreens, mScenes);
    auto startup = std::make_unique<StartupViewController>(
        loop,
        StartupSequence::Steps{.load = [this] { load(); },
                               .splashDurationMs = [this] { return mStartFailure ? 0 : splashDurationMs(mScripture); },
                               .present = [this] { presentMainScreen(); }},
        std::string(kShowSplashScreen));
    mStartup = startup.get();
    mNavigator->setRoot(std::move(startup));
}

AppWindow::~AppWindow() = default;

void AppWindow::load() {
    mStartFailure = loadEdition(mScripture);
    if (mStartFailure) {
        log::write("Error on load of assets: " + *mStartFailure);
    }
}

void AppWindow::presentMainScreen() {
    if (mStartFailure) {
        mNavigator->presentModal(std::make_unique<StartupErrorScreen>(mScripture.assetsFolder(), *mStartFailure),
                                 *mStartup);
        emit startFinished(false);
        return;
    }
    if (std::unique_ptr<screens::Screen> main = mNavigator->instantiate(screens::SceneIds::vellumryNavController)) {
        mNavigator->presentModal(std::move(main), *mStartup);
    }
}

} // namespace vellumry::shell
