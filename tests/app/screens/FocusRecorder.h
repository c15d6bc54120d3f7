#pragma once

#include <QFocusEvent>
#include <QWidget>

#include <vector>

namespace vellumry::screens::testing {

// Stands for a page's web view: takes the focus, and keeps why it got it
// each time (a web page given the focus by Tab scrolls to its first link).
class FocusRecorder final : public QWidget {
public:
    explicit FocusRecorder(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

    std::vector<Qt::FocusReason> reasons;

    // Whether it ever got the focus as a Tab press would give it.
    bool tabbedInto() const {
        for (const Qt::FocusReason reason : reasons) {
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
                return true;
            }
        }
        return false;
    }

protected:
    void focusInEvent(QFocusEvent* event) override {
        reasons.push_back(event->reason());
        QWidget::focusInEvent(event);
    }
};

} // namespace vellumry::screens::testing
