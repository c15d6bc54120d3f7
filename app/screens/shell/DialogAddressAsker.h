#pragma once

#include "app/platform/OutsideAddressAsker.h"
#include "app/screens/shell/OutsideAddressDialog.h"

#include <QPointer>

class QWidget;

namespace vellumry::shell {

// Puts the gate's question to the reader in the program's own dialog
// (OutsideAddressDialog), modal over the whole program: nothing a page does
// reaches it. The dialog answers once, when the reader closes it; gone
// unanswered (the window closing), it answers Cancel.
class DialogAddressAsker final : public platform::OutsideAddressAsker {
public:
    // The dialog stands over the window, which outlives the asker.
    explicit DialogAddressAsker(QWidget& window) : mWindow(window) {}
    ~DialogAddressAsker() override;
    DialogAddressAsker(const DialogAddressAsker&) = delete;
    DialogAddressAsker& operator=(const DialogAddressAsker&) = delete;

    // An address that is no valid address is answered Cancel at once, and so
    // is a question while the dialog is open.
    void ask(const std::string& address, Answered answered) override;

    // The dialog last shown, until it is deleted.
    OutsideAddressDialog* dialog() const { return mDialog.data(); }

private:
    QWidget& mWindow;
    QPointer<OutsideAddressDialog> mDialog;
};

} // namespace vellumry::shell
