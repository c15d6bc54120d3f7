#include "app/screens/shell/DataSaveAlerts.h"

#include "app/platform/SettingsStore.h"
#include "app/screens/alerts/AlertController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/screens/shell/UnsavedChangesNotice.h"
#include "app/services/AppContext.h"
#include "app/services/EditionServices.h"
#include "app/services/InterfaceTexts.h"
#include "app/services/ReaderDataSaves.h"
#include "app/services/Scripture.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace vellumry::shell {

using screens::alerts::AlertAction;
using screens::alerts::AlertController;

DataSaveAlerts::DataSaveAlerts(QWidget& host, screens::Navigator& navigator, services::AppContext& context)
    : mHost(host), mNavigator(navigator), mContext(context),
      mNotice(new UnsavedChangesNotice(context.readerDataSaves(), &host)) {
    mContext.readerDataSaves().setListener([this](const std::string& message) { tell(message); });
    mContext.readerDataSaves().setWaitingListener([this] {
        mNotice->showWhatWaits();
        updateQuitQuestion();
    });
}

DataSaveAlerts::~DataSaveAlerts() {
    mContext.readerDataSaves().setListener({});
    mContext.readerDataSaves().setWaitingListener({});
    delete mShown.data();
    delete mQuitQuestion.data();
}

AlertController* DataSaveAlerts::shownAlert() const {
    return mShown.data();
}

AlertController* DataSaveAlerts::quitQuestion() const {
    return mQuitQuestion.data();
}

void DataSaveAlerts::tell(const std::string& message) {
    mWaiting.push_back(message);
    // No alert stands over the quit question: what it is told waits behind
    // it, and what fails meanwhile is named in it.
    if (mQuitQuestion || mAskingToClose) {
        updateQuitQuestion();
    } else if (!mShown) {
        showNext();
    }
}

AlertController* DataSaveAlerts::makeAlert(const QString& message) {
    auto* alert = new AlertController(mContext.animator(), std::nullopt, message, AlertController::Style::Alert);
    if (services::EditionServices* services = mContext.scripture().services()) {
        alert->setColours(screens::alertColours(services->colors()));
    }
    return alert;
}

void DataSaveAlerts::present(AlertController& alert, const QString& message) {
    mNavigator.presentOverlay(
        alert, screens::kAlertOverlay, [this, &alert] { alert.present(mHost); }, message.toStdString());
}

void DataSaveAlerts::showNext() {
    delete mShown.data();
    if (mWaiting.empty()) {
        return;
    }
    const QString message = QString::fromStdString(mWaiting.front());
    mShownMessage = mWaiting.front();
    mWaiting.pop_front();
    services::EditionServices* services = mContext.scripture().services();
    const std::string ok = services != nullptr ? services->texts().buttonOKText() : "OK";
    mShown = makeAlert(message);
    // Runs once the alert is gone; the next one waits for the loop, so that
    // this one is not deleted inside its own call.
    mShown->addAction(std::make_shared<AlertAction>(QString::fromStdString(ok), AlertAction::Style::Default,
                                                    [this, shown = mShown](AlertAction&) {
                                                        if (shown) {
                                                            shown->deleteLater();
                                                        }
                                                        mShown = nullptr;
                                                        QMetaObject::invokeMethod(
                                                            this, [this] { tellWhatWaited(); }, Qt::QueuedConnection);
                                                    }));
    present(*mShown, message);
}

bool DataSaveAlerts::mayClose(std::function<void()> closeAgain) {
    services::ReaderDataSaves& saves = mContext.readerDataSaves();
    // The answer is for this close, and for what the question named: a
    // change that waits since is asked about again.
    const std::optional<std::vector<services::ReaderDataSaves::WaitingChange>> answered =
        std::exchange(mQuitAnswered, std::nullopt);
    const auto named = [&answered](const services::ReaderDataSaves::WaitingChange& change) {
        return std::ranges::find(*answered, change) != answered->end();
    };
    const bool settingsGivenUp =
        answered && std::ranges::any_of(*answered, [](const services::ReaderDataSaves::WaitingChange& change) {
            return change.data == services::ReaderDataSaves::Data::Settings;
        });
    if (settingsGivenUp) {
        // What the reader gave up is not written as the program ends.
        mContext.settings().dropUnsaved();
    } else {
        // The settings are written before the window goes, so that a
        // failure is among what the reader is asked about, not an alert of
        // its own.
        mAskingToClose = true;
        mContext.settings().flush();
        mAskingToClose = false;
    }
    if (!saves.anyWaiting() || (answered && std::ranges::all_of(saves.waiting(), named))) {
        return true;
    }
    mCloseAgain = std::move(closeAgain);
    if (!mQuitQuestion) {
        // The alert standing goes behind the question, which names what
        // failed, and comes back if the window stays.
        if (mShown) {
            mWaiting.push_front(mShownMessage);
            delete mShown.data();
        }
        askBeforeClosing();
    }
    return false;
}

std::string DataSaveAlerts::quitQuestionText() const {
    const services::ReaderDataSaves& saves = mContext.readerDataSaves();
    if (!saves.anyWaiting()) {
        return "All your changes are saved now: nothing is lost if you quit.";
    }
    std::string text = "If you quit now, these changes are lost. " + saves.waitingSummary();
    if (const std::optional<std::string>& reason = saves.lastReason()) {
        text += " They could not be saved: " + *reason + ".";
    }
    return text;
}

void DataSaveAlerts::updateQuitQuestion() {
    // Once answered, the question is going: what comes now is asked about
    // with the close.
    if (!mQuitQuestion || mQuitQuestion->phase() == AlertController::Phase::Dismissing ||
        mQuitQuestion->phase() == AlertController::Phase::Hidden) {
        return;
    }
    mNamed = mContext.readerDataSaves().waiting();
    mQuitQuestion->changeMessage(QString::fromStdString(quitQuestionText()));
}

void DataSaveAlerts::askBeforeClosing() {
    mNamed = mContext.readerDataSaves().waiting();
    const QString message = QString::fromStdString(quitQuestionText());
    mQuitQuestion = makeAlert(message);
    mQuitQuestion->setObjectName(QStringLiteral("quitQuestion"));
    // Each answer runs once the question is gone, and the question goes on
    // the next turn of the loop, not inside its own call.
    const auto answer = [this](const QString& title, AlertAction::Style style, std::function<void()> then) {
        auto action = std::make_shared<AlertAction>(title, style, [this, then = std::move(then)](AlertAction&) {
            if (mQuitQuestion) {
                mQuitQuestion->deleteLater();
            }
            mQuitQuestion = nullptr;
            QMetaObject::invokeMethod(this, then, Qt::QueuedConnection);
        });
        mQuitQuestion->addAction(action);
        return action;
    };
    // A quit asked again before an answer has run has its own question: the
    // older answer neither asks again nor forgets that quit.
    const std::shared_ptr<AlertAction> saveAgain =
        answer(QStringLiteral("Save again"), AlertAction::Style::Default, [this] {
            if (mContext.readerDataSaves().saveAgain()) {
                closeAgain();
            } else if (!mQuitQuestion) {
                askBeforeClosing();
            }
        });
    answer(QStringLiteral("Quit without them"), AlertAction::Style::Destructive, [this, named = &mNamed] {
        mQuitAnswered = *named;
        closeAgain();
    });
    // What the reader was told while the question stood follows once the
    // window stays.
    answer(QStringLiteral("Stay"), AlertAction::Style::Cancel, [this] {
        if (!mQuitQuestion) {
            mCloseAgain = {};
            tellWhatWaited();
        }
    });
    // The default is drawn as the one Return answers.
    mQuitQuestion->setPreferredAction(saveAgain.get());
    present(*mQuitQuestion, message);
}

void DataSaveAlerts::closeRefused() {
    mQuitAnswered.reset();
    tellWhatWaited();
}

void DataSaveAlerts::tellWhatWaited() {
    if (!mShown && !mQuitQuestion) {
        showNext();
    }
}

void DataSaveAlerts::closeAgain() {
    if (mCloseAgain) {
        mCloseAgain();
    }
}

} // namespace vellumry::shell
