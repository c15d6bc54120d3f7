#pragma once

#include "app/platform/OutsideAddressAsker.h"
#include "app/screens/shell/OutsideAddressDialog.h"

#include <QPointer>

#include <functional>

class QWidget;

namespace vellumry::platform {
class Animator;
}

namespace vellumry::screens {
class Screen;
}

namespace vellumry::screens::alerts {
class AlertController;
}

namespace vellumry::shell {

// Puts the gate's question to the reader in the program's own dialog
// (OutsideAddressDialog), modal over the whole program, and its word on a
// refused address in the program's own alert over the screen shown: nothing
// a page does reaches them. Each answers once, when the reader closes it;
// gone unanswered (the window closing), a question answers Cancel.
class DialogAddressAsker final : public platform::OutsideAddressAsker {
public:
    // The dialog stands over the window, which outlives the asker; the
    // word stands over the screen that `screenShown` gives at the time
    // (none: it is only logged).
    DialogAddressAsker(QWidget& window, platform::Animator& animator, std::function<screens::Screen*()> screenShown)
        : mWindow(window), mAnimator(animator), mScreenShown(std::move(screenShown)) {}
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
    screens::alerts::AlertController* refusal() const;

private:
    bool showing() const;
    void showOverTheProgram(QDialog& dialog);

    QWidget& mWindow;
    platform::Animator& mAnimator;
    std::function<screens::Screen*()> mScreenShown;
    QPointer<OutsideAddressDialog> mDialog;
    QPointer<screens::alerts::AlertController> mRefusal;
};

} // namespace vellumry::shell
