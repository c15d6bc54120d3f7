#pragma once

#include <QDialog>
#include <QUrl>

#include <chrono>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vellumry::shell {

// The program's own question before an address opens outside it: the host
// (or, for a mail address, the recipient) in bold on a line of its own, the
// whole address below, and the buttons Open and Cancel. Cancel is the
// default and has the keyboard, Escape cancels, and Open takes no click
// until the dialog has been shown a moment, so that the second click of a
// quick double click on a page cannot land on it.
class OutsideAddressDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kOpenEnabledAfter{700};

    // The address must be valid.
    explicit OutsideAddressDialog(const QUrl& address, QWidget* parent = nullptr);

    QPushButton* openButton() const { return mOpen; }
    QPushButton* cancelButton() const { return mCancel; }
    // The host or recipients as shown, without the places where the line may break.
    QString shownHost() const;
    // The whole address as shown.
    QString shownAddress() const;

    // What the bold line says: the host (with its port) of a web address,
    // in the ASCII form the network uses, or the recipients of a mail address.
    static QString hostLine(const QUrl& address);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* mHost;
    QPlainTextEdit* mAddress;
    QPushButton* mOpen;
    QPushButton* mCancel;
    bool mShownBefore = false;
};

} // namespace vellumry::shell
