#pragma once

#include "app/platform/OutsideAddress.h"

#include <QDialog>

#include <chrono>

class QLabel;
class QPaintEvent;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;

namespace vellumry::shell {

// The program's own question before an address opens outside it, naming
// everything that would leave. A web address: its host in bold on a line of
// its own, the whole address below. A mail address: every recipient (to,
// copy and blind copy) in bold, the subject and the message, as the reader
// reads them. Then the buttons Open and Cancel. Cancel is the default and
// has the keyboard, Escape cancels, and Open takes no click until the dialog
// has been on the screen a moment, so that the second click of a quick
// double click on a page cannot land on it.
class OutsideAddressDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kOpenEnabledAfter{700};

    explicit OutsideAddressDialog(const platform::OutsideAddress& address, QWidget* parent = nullptr);

    QPushButton* openButton() const { return mOpen; }
    QPushButton* cancelButton() const { return mCancel; }
    // What each line shows, without the places where it may break; "" for
    // a line the question does not have. The host: a web address's host,
    // or a mail address's recipients.
    QString shownHost() const;
    // The whole web address.
    QString shownAddress() const;
    QString shownCopies() const;
    QString shownBlindCopies() const;
    QString shownSubject() const;
    QString shownMessage() const;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void holdPassed();

    QLabel* mHost = nullptr;
    QPlainTextEdit* mAddress = nullptr;
    QLabel* mCopies = nullptr;
    QLabel* mBlindCopies = nullptr;
    QPlainTextEdit* mSubject = nullptr;
    QPlainTextEdit* mMessage = nullptr;
    QPushButton* mOpen;
    QPushButton* mCancel;
    bool mHoldStarted = false;
};

} // namespace vellumry::shell
