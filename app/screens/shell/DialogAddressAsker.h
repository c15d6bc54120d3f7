#pragma once

#include "app/platform/OutsideAddressAsker.h"
#include "app/screens/shell/OutsideAddressDialog.h"

#include <QPointer>

class QDialog;
class QWidget;

namespace vellumry::shell {

// Puts the gate's question to the reader in the program's own dialog
// (OutsideAddressDialog), and its word on a refused address in a message
// of the program's own, modal over the whole program: nothing a page does
// reaches them. Each answers once, when the reader closes it; gone
// unanswered (the window closing), a question answers Cancel.
class DialogAddressAsker final : public platform::OutsideAddressAsker {
public:
    // The dialog stands over the window, which outlives the asker.
    explicit DialogAddressAsker(QWidget& window) : mWindow(window) {}
    ~DialogAddressAsker() override;
    DialogAddressAsker(const DialogAddressAsker&) = delete;
    DialogAddressAsker& operator=(const DialogAddressAsker&) = delete;

    // A question while another dialog of the asker's is open is answered
    // Cancel at once.
    void ask(const platform::OutsideAddress& address, Answered answered) override;
    // A word while another dialog of the asker's is open is only logged.
    void tell(const std::string& why, Read read) override;

    // The question last shown, until it is deleted.
    OutsideAddressDialog* dialog() const { return mDialog.data(); }
    // The word last shown, until it is deleted.
    QDialog* refusal() const { return mRefusal.data(); }

private:
    bool showing() const;
    void showOverTheProgram(QDialog& dialog);

    QWidget& mWindow;
    QPointer<OutsideAddressDialog> mDialog;
    QPointer<QDialog> mRefusal;
};

} // namespace vellumry::shell
