#include "app/screens/common/FocusHandOver.h"

namespace vellumry::screens {

QWidget* focusInside(const QWidget& area) {
    QWidget* focus = area.window()->focusWidget();
    return focus != nullptr && (focus == &area || area.isAncestorOf(focus)) ? focus : nullptr;
}

QPointer<QWidget> takeFocusFrom(const QWidget& area) {
    QPointer<QWidget> holder = focusInside(area);
    if (holder) {
        holder->clearFocus();
    }
    return holder;
}

QWidget& focusTargetIn(QWidget& screen) {
    if (QWidget* chosen = screen.focusWidget()) {
        return *chosen;
    }
    for (QWidget* next = screen.nextInFocusChain(); next != &screen; next = next->nextInFocusChain()) {
        if (screen.isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            next->focusProxy() == nullptr && next->isVisibleTo(&screen) && next->isEnabled()) {
            return *next;
        }
    }
    return screen;
}

void giveFocusBack(QWidget* widget, QWidget* fallback) {
    for (QWidget* candidate : {widget, fallback}) {
        if (candidate != nullptr && candidate->isVisible() && candidate->isEnabled()) {
            // Not a Tab move: a page that gets it keeps its scroll position.
            candidate->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

} // namespace vellumry::screens
