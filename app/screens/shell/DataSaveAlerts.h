#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <deque>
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

// Tells the reader, through the application's alert over the host shown by
// the window's navigator, what of their data could not be saved and why (or
// that this window only reads it): one alert at a time, the next once the
// reader has closed it.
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

private:
    void tell(const std::string& message);
    void showNext();

    QWidget& mHost;
    screens::Navigator& mNavigator;
    services::AppContext& mContext;
    std::deque<std::string> mWaiting;
    QPointer<screens::alerts::AlertController> mShown;
};

} // namespace vellumry::shell
