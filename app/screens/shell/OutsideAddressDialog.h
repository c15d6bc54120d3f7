#pragma once

#include "app/platform/OutsideAddress.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QStringList>

#include <chrono>

class QLabel;
class QListWidget;
class QPaintEvent;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;

namespace vellumry::shell {

// The program's own question before an address opens outside it, naming
// everything that would leave. A web address: its host in bold on a line of
// its own, the whole address below. A mail address: every recipient (to,
// copy and blind copy) in a list of its own that scrolls, with their number,
// then the subject and the message, as the reader reads them, each character
// that would not show as itself shown by its name (`visibleText`). Then the
// buttons Open and Cancel. Cancel is the default and has the keyboard,
// Escape cancels, and Open takes no click until the dialog's first frame has
// been on the screen a moment, so that the second click of a quick double
// click on a page cannot land on it: a click the reader made during that
// moment is dropped, however late a busy program comes to it.
class OutsideAddressDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kOpenEnabledAfter{700};

    explicit OutsideAddressDialog(const platform::OutsideAddress& address, QWidget* parent = nullptr);

    QPushButton* openButton() const { return mOpen; }
    // The recipients as their lists show them, one an item; empty for a
    // list the question does not have.
    QStringList shownRecipients() const;
    QStringList shownCopyRecipients() const;
    QStringList shownBlindCopyRecipients() const;
    // When Open takes clicks: never expiring until the first frame shows.
    QDeadlineTimer holdEnds() const { return mHoldEnds; }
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

signals:
    // The dialog's first frame has been handed to the screen; the hold
    // counts from here.
    void firstFrameShown();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void frameShown();
    void holdPassed();

    QLabel* mHost = nullptr;
    QListWidget* mRecipients = nullptr;
    QListWidget* mCopyRecipients = nullptr;
    QListWidget* mBlindCopyRecipients = nullptr;
    QPlainTextEdit* mAddress = nullptr;
    QPlainTextEdit* mSubject = nullptr;
    QPlainTextEdit* mMessage = nullptr;
    QPushButton* mOpen;
    QPushButton* mCancel;
    bool mHoldStarted = false;
    QDeadlineTimer mHoldEnds{QDeadlineTimer::Forever};
};

} // namespace vellumry::shell
