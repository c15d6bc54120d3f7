#include "app/screens/shell/DialogAddressAsker.h"

#include "app/screens/alerts/AlertController.h"
#include "app/screens/alerts/AlertOverScreen.h"
#include "app/screens/shell/OutsideAddressDialog.h"
#include "common/utils/Log.h"
#include "common/utils/LoggedText.h"

#include <QString>

#include <memory>
#include <utility>

namespace vellumry::shell {

namespace {

// Calls `done` once: with whether the reader accepted the dialog when it
// finishes, else with false when it goes.
void answerOnce(QDialog& dialog, platform::OutsideAddressAsker::Answered done) {
    auto pending = std::make_shared<platform::OutsideAddressAsker::Answered>(std::move(done));
    QObject::connect(&dialog, &QDialog::finished, &dialog, [pending](int result) {
        if (platform::OutsideAddressAsker::Answered answer = std::exchange(*pending, {})) {
            answer(result == QDialog::Accepted);
        }
    });
    QObject::connect(&dialog, &QObject::destroyed, [pending] {
        if (platform::OutsideAddressAsker::Answered answer = std::exchange(*pending, {})) {
            answer(false);
        }
    });
}

} // namespace

DialogAddressAsker::~DialogAddressAsker() {
    // Closing a dialog answers it.
    if (mDialog && mDialog->isVisible()) {
        mDialog->reject();
    }
    delete mRefusal.data();
}

screens::alerts::AlertController* DialogAddressAsker::refusal() const {
    return mRefusal.data();
}

bool DialogAddressAsker::showing() const {
    // A dialog answered is hidden at once and deleted a little later.
    return (mDialog && mDialog->isVisible()) ||
           (mRefusal && mRefusal->phase() != screens::alerts::AlertController::Phase::Hidden);
}

void DialogAddressAsker::showOverTheProgram(QDialog& dialog) {
    dialog.setAttribute(Qt::WA_DeleteOnClose);
    dialog.setWindowModality(Qt::ApplicationModal);
    // Shown, not opened: open() would make it modal to the window alone, and
    // it stands over every window of the program.
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void DialogAddressAsker::ask(const platform::OutsideAddress& address, Answered answered) {
    if (showing()) {
        log::write("Address not put to the reader, another question is open: " + log::escaped(address.address));
        answered(false);
        return;
    }
    auto* dialog = new OutsideAddressDialog(address, &mWindow);
    mDialog = dialog;
    answerOnce(*dialog, std::move(answered));
    showOverTheProgram(*dialog);
}

void DialogAddressAsker::tell(const std::string& why, Read read) {
    screens::Screen* screen = mScreenShown ? mScreenShown() : nullptr;
    if (showing() || screen == nullptr) {
        log::write("Link not opened: " + why);
        read();
        return;
    }
    using screens::alerts::AlertAction;
    using screens::alerts::AlertController;
    delete mRefusal.data();
    auto* alert = new AlertController(mAnimator, QObject::tr("Link not opened"),
                                      QObject::tr("This link was not opened: %1").arg(QString::fromStdString(why)),
                                      AlertController::Style::Alert);
    alert->setObjectName(QStringLiteral("outsideAddressRefusal"));
    // Read once the word has gone, or with it unread (the window closing);
    // it goes on the next turn of the loop, not inside its own call.
    auto pending = std::make_shared<Read>(std::move(read));
    const auto readOnce = [pending] {
        if (Read done = std::exchange(*pending, {})) {
            done();
        }
    };
    QObject::connect(alert, &QObject::destroyed, readOnce);
    alert->addAction(std::make_shared<AlertAction>(QObject::tr("OK"), AlertAction::Style::Default,
                                                   [shown = QPointer(alert), readOnce](AlertAction&) {
                                                       if (shown) {
                                                           shown->deleteLater();
                                                       }
                                                       readOnce();
                                                   }));
    mRefusal = alert;
    screens::alerts::presentAlertOver(*screen, *alert);
}

} // namespace vellumry::shell
