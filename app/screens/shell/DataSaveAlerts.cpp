#include "app/screens/shell/DataSaveAlerts.h"

#include "app/screens/alerts/AlertController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/services/AppContext.h"
#include "app/services/EditionServices.h"
#include "app/services/InterfaceTexts.h"
#include "app/services/ReaderDataSaves.h"
#include "app/services/Scripture.h"

#include <memory>

namespace vellumry::shell {

using screens::alerts::AlertAction;
using screens::alerts::AlertController;

DataSaveAlerts::DataSaveAlerts(QWidget& host, screens::Navigator& navigator, services::AppContext& context)
    : mHost(host), mNavigator(navigator), mContext(context) {
    mContext.readerDataSaves().setListener([this](const std::string& message) { tell(message); });
}

DataSaveAlerts::~DataSaveAlerts() {
    mContext.readerDataSaves().setListener({});
    delete mShown.data();
}

AlertController* DataSaveAlerts::shownAlert() const {
    return mShown.data();
}

void DataSaveAlerts::tell(const std::string& message) {
    mWaiting.push_back(message);
    if (!mShown) {
        showNext();
    }
}

void DataSaveAlerts::showNext() {
    delete mShown.data();
    if (mWaiting.empty()) {
        return;
    }
    const QString message = QString::fromStdString(mWaiting.front());
    mWaiting.pop_front();
    services::EditionServices* services = mContext.scripture().services();
    const std::string ok = services != nullptr ? services->texts().buttonOKText() : "OK";
    mShown = new AlertController(mContext.animator(), std::nullopt, message, AlertController::Style::Alert);
    if (services != nullptr) {
        mShown->setColours(screens::alertColours(services->colors()));
    }
    // Runs once the alert is gone; the next one waits for the loop, so that
    // this one is not deleted inside its own call.
    mShown->addAction(std::make_shared<AlertAction>(QString::fromStdString(ok), AlertAction::Style::Default,
                                                    [this, shown = mShown](AlertAction&) {
                                                        if (shown) {
                                                            shown->deleteLater();
                                                        }
                                                        mShown = nullptr;
                                                        QMetaObject::invokeMethod(
                                                            this,
                                                            [this] {
                                                                if (!mShown) {
                                                                    showNext();
                                                                }
                                                            },
                                                            Qt::QueuedConnection);
                                                    }));
    screens::alerts::AlertController& shown = *mShown;
    mNavigator.presentOverlay(
        shown, screens::kAlertOverlay, [this, &shown] { shown.present(mHost); }, message.toStdString());
}

} // namespace vellumry::shell
