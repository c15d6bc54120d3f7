#pragma once

#include <QPointer>
#include <QString>

#include <functional>

class QAbstractButton;

namespace vellumry::screens::alerts {

// One button of an AlertController: its title, style and handler, whether a
// tap dismisses the controller, and the button the controller made for it.
// Shared by reference between the controller and its caller.
class AlertAction {
public:
    enum class Style {
        Default = 0,
        // Looks like Default.
        Ok = 1,
        // Bold title; in an action sheet, in the separate cancel area.
        Cancel = 2,
        // Red title.
        Destructive = 3,
    };
    using Handler = std::function<void(AlertAction&)>;

    AlertAction(QString title, Style style, Handler handler = {})
        : mTitle(std::move(title)), mHandler(std::move(handler)), mStyle(style) {}
    AlertAction(QString title, Style style, bool dismissesAlert, Handler handler = {})
        : mTitle(std::move(title)), mHandler(std::move(handler)), mStyle(style), mDismissesAlert(dismissesAlert) {}

    const QString& title() const { return mTitle; }
    // Once the button is attached, a new title leaves the button's as it is.
    void setTitle(QString title) { mTitle = std::move(title); }
    const Handler& handler() const { return mHandler; }
    void setHandler(Handler handler) { mHandler = std::move(handler); }
    Style style() const { return mStyle; }
    void setStyle(Style style) { mStyle = style; }
    bool dismissesAlert() const { return mDismissesAlert; }
    void setDismissesAlert(bool dismissesAlert) { mDismissesAlert = dismissesAlert; }
    bool enabled() const { return mEnabled; }
    // Mirrored onto the button at once when one is attached.
    void setEnabled(bool enabled);

    QAbstractButton* button() const;
    // Attaches the controller's button, which takes the title and the
    // enabled state.
    void setButton(QAbstractButton& button);

private:
    QString mTitle;
    Handler mHandler;
    Style mStyle;
    bool mDismissesAlert = true;
    bool mEnabled = true;
    QPointer<QAbstractButton> mButton;
};

} // namespace vellumry::screens::alerts
