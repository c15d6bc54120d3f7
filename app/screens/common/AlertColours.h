#pragma once

#include <QColor>

namespace vellumry::screens {

// The colours an alert is drawn in: its box, the text on it, the titles of
// its buttons and of a button that destroys something.
struct AlertColours {
    QColor box;
    QColor text;
    QColor action;
    QColor destructiveAction;
};

} // namespace vellumry::screens
