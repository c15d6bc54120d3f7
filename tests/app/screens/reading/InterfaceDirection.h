#pragma once

#include <QApplication>

namespace vellumry::reading::testing {

// Lays the whole interface out in the direction for the guard's life, and
// left to right again after it: the direction belongs to the application,
// which outlives each test.
class InterfaceDirection {
public:
    explicit InterfaceDirection(bool rightToLeft) {
        QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    }
    ~InterfaceDirection() { QApplication::setLayoutDirection(Qt::LeftToRight); }
    InterfaceDirection(const InterfaceDirection&) = delete;
    InterfaceDirection& operator=(const InterfaceDirection&) = delete;
};

} // namespace vellumry::reading::testing
