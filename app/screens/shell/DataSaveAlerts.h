#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>
#include <string>

namespace vellumry::services {
class AppContext;
}

namespace vellumry::screens {
class Navigator;
}

namespace vellumry::screens::alerts {
class AlertController;
}

namespace vellumry::shell {

class UnsavedChangesNotice;

// Tells the reader, through the application's alert over the host shown by
// the window's navigator, what of their data could not be saved and why (or
// that this window only reads it): one alert at a time, the next once the
// reader has closed it. Keeps the notice of what waits to be saved up to
// date, and asks before the window closes on changes that wait.
class DataSaveAlerts final : public QObject {
public:
    // The host, navigator and context outlive this.
    DataSaveAlerts(QWidget& host, screens::Navigator& navigator, services::AppContext& context);
    ~DataSaveAlerts() override;
    Q_DISABLE_COPY_MOVE(DataSaveAlerts)

    // The alert on the host now; nullptr when none is.
    screens::alerts::AlertController* shownAlert() const;
    // Messages waiting for the shown alert to close.
    std::size_t waitingCount() const { return mWaiting.size(); }
    // The strip that shows what waits to be saved; the window places it.
    UnsavedChangesNotice& notice() const { return *mNotice; }

    // Whether the window may close now: yes when no change waits to be
    // saved, or the reader chose to quit without them. Otherwise the reader
    // is asked, naming what would be lost: "Save again" (the window closes
    // through `closeAgain` once everything is stored; else they are asked
    // again, with the reason), "Quit without them" (it closes through
    // `closeAgain`), or "Stay".
    bool mayClose(std::function<void()> closeAgain);
    // The question asked before closing, while it is open.
    screens::alerts::AlertController* quitQuestion() const;

private:
    void tell(const std::string& message);
    void showNext();
    // A new alert of the program's colours over the host.
    screens::alerts::AlertController* makeAlert(const QString& message);
    void present(screens::alerts::AlertController& alert, const QString& message);
    void askBeforeClosing();
    // Closes the window as the reader asked, once more.
    void closeAgain();

    QWidget& mHost;
    screens::Navigator& mNavigator;
    services::AppContext& mContext;
    std::deque<std::string> mWaiting;
    QPointer<screens::alerts::AlertController> mShown;
    UnsavedChangesNotice* mNotice = nullptr;
    QPointer<screens::alerts::AlertController> mQuitQuestion;
    std::function<void()> mCloseAgain;
    bool mQuitWithoutSaving = false;
};

} // namespace vellumry::shell
