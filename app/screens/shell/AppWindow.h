#pragma once

#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneRegistry.h"

#include <QMainWindow>

#include <memory>
#include <optional>
#include <string>

class QStackedWidget;
class QVBoxLayout;

namespace vellumry::platform {
class MainLoop;
}

namespace vellumry::services {
class AppContext;
class Scripture;
} // namespace vellumry::services

namespace vellumry::reading {
class ScripturePageViewController;
}

namespace vellumry::shell {

class DataSaveAlerts;
class DialogAddressAsker;
class StartupViewController;
struct StartupColours;

// The application's one window: the start-up screen as the navigator's
// root, which presents the main navigation controller with the reading
// screen, or the reason the edition could not be opened.
class AppWindow final : public QMainWindow {
    Q_OBJECT
public:
    // The context outlives the window.
    explicit AppWindow(services::AppContext& context, QWidget* parent = nullptr);
    ~AppWindow() override;

    // Why the edition could not be opened, once start-up has tried.
    const std::optional<std::string>& startFailure() const { return mStartFailure; }
    StartupViewController* startupScreen() const { return mStartup; }
    // The screen on top of the window.
    screens::Screen* currentScreen() const { return mNavigator->topScreen(); }
    screens::Navigator& navigator() { return *mNavigator; }
    // What tells the reader of data that could not be saved.
    DataSaveAlerts& dataSaveAlerts() { return *mDataSaveAlerts; }
    // What asks the reader before an address opens outside the program.
    DialogAddressAsker& addressAsker() { return *mAddressAsker; }
    // Shows the window in front of the others, as when a later start of the
    // program hands over to this one.
    void bringToFront();

signals:
    // Start-up has ended: on the first chapter's page (whether it loaded), or
    // on the error screen.
    void startFinished(bool pageShown);

protected:
    // Shown the first time, the window takes the keyboard: the keys reach
    // the page without a click first, also where no window manager hands
    // the keyboard to a new window.
    void showEvent(QShowEvent* event) override;
    // So it does when Qt builds the shown window anew.
    bool event(QEvent* event) override;
    // The screen on top may keep the window open, so that closing it loses
    // nothing the reader typed unasked; once the reader has answered, the
    // close goes on unless they chose to stay.
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void presentMainScreen();
    // Tells of the end of start-up once the main screen is presented and its
    // page has loaded, whichever comes last; once.
    void reportStartWhenDone();
    // Hears when the first page shows or fails; none fails at once.
    void watchFirstPage(reading::ScripturePageViewController* page);
    // Paints the start-up screen and the window's background.
    void showStartupColours(const StartupColours& colours);
    // The first page has shown or failed.
    void firstPageDone(bool loaded);

    services::AppContext& mContext;
    services::Scripture& mScripture;
    platform::MainLoop& mLoop;
    QStackedWidget* mScreens = nullptr;
    QVBoxLayout* mColumn = nullptr;
    screens::SceneRegistry mScenes;
    std::unique_ptr<screens::Navigator> mNavigator;
    std::unique_ptr<DataSaveAlerts> mDataSaveAlerts;
    std::unique_ptr<DialogAddressAsker> mAddressAsker;
    StartupViewController* mStartup = nullptr;
    std::optional<std::string> mStartFailure;
    // The main screen, made when the edition has loaded, until it is presented.
    std::unique_ptr<screens::Screen> mPreparedMain;
    bool mMainPresented = false;
    std::optional<bool> mFirstPageLoaded;
    bool mStartReported = false;
    bool mShownBefore = false;
};

} // namespace vellumry::shell
