#pragma once

#include "app/services/ReaderDataSaves.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
// date, and asks before the window closes on changes that wait. While that
// question stands it names what waits as it stands, and what else the
// reader is told waits behind it.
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
    // saved, or the reader chose to quit without the very changes that wait
    // (that answer holds for this close only). Otherwise the reader is
    // asked, naming what would be lost: "Save again", the default (the
    // window closes through `closeAgain` once everything is stored; else
    // they are asked again, with the reason), "Quit without them" (it closes
    // through `closeAgain`), or "Stay".
    bool mayClose(std::function<void()> closeAgain);
    // The close that followed the reader's answer did not happen (a screen
    // kept the window open): the next one asks again, and what the reader
    // was told while the question stood follows.
    void closeRefused();
    // The question asked before closing, while it is open.
    screens::alerts::AlertController* quitQuestion() const;

private:
    void tell(const std::string& message);
    void showNext();
    // The next message that waits, unless an alert or the quit question
    // stands.
    void tellWhatWaited();
    // A new alert of the program's colours over the host.
    screens::alerts::AlertController* makeAlert(const QString& message);
    void present(screens::alerts::AlertController& alert, const QString& message);
    void askBeforeClosing();
    // What the question says of what waits now.
    std::string quitQuestionText() const;
    // The question, while the reader may still answer it, names what waits
    // now.
    void updateQuitQuestion();
    // Closes the window as the reader asked, once more.
    void closeAgain();

    QWidget& mHost;
    screens::Navigator& mNavigator;
    services::AppContext& mContext;
    std::deque<std::string> mWaiting;
    QPointer<screens::alerts::AlertController> mShown;
    std::string mShownMessage;
    // While the window's close writes what it may.
    bool mAskingToClose = false;
    UnsavedChangesNotice* mNotice = nullptr;
    QPointer<screens::alerts::AlertController> mQuitQuestion;
    std::function<void()> mCloseAgain;
    // What the question named when the reader last saw it, and what the
    // reader chose to quit without (for the close that follows).
    std::vector<services::ReaderDataSaves::WaitingChange> mNamed;
    std::optional<std::vector<services::ReaderDataSaves::WaitingChange>> mQuitAnswered;
};

} // namespace vellumry::shell
