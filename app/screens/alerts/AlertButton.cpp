#include "app/screens/alerts/AlertButton.h"

#include "app/screens/alerts/AlertViews.h"

namespace vellumry::screens::alerts {

namespace {

// Half a point, drawn as the thinnest line a pixel allows.
constexpr int SeparatorWidth = 1;

QWidget* makeSeparator(QWidget& button) {
    auto* line = new QWidget(&button);
    setBackgroundColor(*line, QColor(Qt::lightGray));
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->show();
    return line;
}

} // namespace

AlertButton::AlertButton(QWidget* parent) : QPushButton(parent), mTopSeparator(makeSeparator(*this)) {
    setFlat(true);
    // Keys go to the controller, which maps Enter and Escape to actions.
    setFocusPolicy(Qt::NoFocus);
    // A new button has no size until the controller gives it one.
    setGeometry(0, 0, 0, 0);
}

void AlertButton::setLeadingSeparator(bool shown) {
    if (shown == hasLeadingSeparator()) {
        return;
    }
    if (shown) {
        mLeadingSeparator = makeSeparator(*this);
        placeSeparators();
    } else {
        delete mLeadingSeparator;
        mLeadingSeparator = nullptr;
    }
}

void AlertButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    placeSeparators();
}

void AlertButton::placeSeparators() {
    mTopSeparator->setGeometry(0, 0, width(), SeparatorWidth);
    if (mLeadingSeparator) {
        mLeadingSeparator->setGeometry(0, 0, SeparatorWidth, height());
    }
}

} // namespace vellumry::screens::alerts
