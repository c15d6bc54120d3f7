#include "app/screens/shell/DialogAddressAsker.h"

#include "app/screens/shell/OutsideAddressDialog.h"
#include "common/utils/Log.h"
#include "common/utils/LoggedText.h"

#include <QMessageBox>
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
    if (mRefusal && mRefusal->isVisible()) {
        mRefusal->reject();
    }
}

bool DialogAddressAsker::showing() const {
    // A dialog answered is hidden at once and deleted a little later.
    return (mDialog && mDialog->isVisible()) || (mRefusal && mRefusal->isVisible());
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
    if (showing()) {
        read();
        return;
    }
    auto* message = new QMessageBox(QMessageBox::Information, QObject::tr("Link not opened"),
                                    QObject::tr("This link was not opened."), QMessageBox::Ok, &mWindow);
    message->setObjectName(QStringLiteral("outsideAddressRefusal"));
    message->setTextFormat(Qt::PlainText);
    message->setInformativeText(QString::fromStdString(why));
    mRefusal = message;
    answerOnce(*message, [read = std::move(read)](bool) { read(); });
    showOverTheProgram(*message);
}

} // namespace vellumry::shell
