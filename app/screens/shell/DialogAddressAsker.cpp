#include "app/screens/shell/DialogAddressAsker.h"

#include "app/screens/shell/OutsideAddressDialog.h"
#include "common/utils/Log.h"

#include <QString>
#include <QUrl>

#include <memory>
#include <utility>

namespace vellumry::shell {

DialogAddressAsker::~DialogAddressAsker() {
    // Closing the dialog answers its question.
    if (mDialog && mDialog->isVisible()) {
        mDialog->reject();
    }
}

void DialogAddressAsker::ask(const std::string& address, Answered answered) {
    // The desktop reads the address as strictly, so what is shown is what opens.
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    // A dialog answered is hidden at once and deleted a little later.
    const bool asking = mDialog && mDialog->isVisible();
    if (!url.isValid() || url.scheme().isEmpty() || asking) {
        log::write("Address not put to the reader, it is no valid address or another question is open: " +
                   address.substr(0, 200));
        answered(false);
        return;
    }
    auto* dialog = new OutsideAddressDialog(url, &mWindow);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    mDialog = dialog;
    // Whichever comes first answers: the reader's choice, or the dialog
    // going with its window.
    auto pending = std::make_shared<Answered>(std::move(answered));
    QObject::connect(dialog, &QDialog::finished, dialog, [pending](int result) {
        if (Answered answer = std::exchange(*pending, {})) {
            answer(result == QDialog::Accepted);
        }
    });
    QObject::connect(dialog, &QObject::destroyed, [pending] {
        if (Answered answer = std::exchange(*pending, {})) {
            answer(false);
        }
    });
    // Shown, not opened: open() would make it modal to the window alone, and
    // it stands over every window of the program.
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

} // namespace vellumry::shell
