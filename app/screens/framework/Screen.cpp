/*
 * Holds a screen's bar items, popover size and display flag, and gives the segue hooks defaults
 * that allow segues but accept no unwind. Setters store before they emit, so a slot reading the
 * screen back sees the new value.
 */
#include "app/screens/framework/Screen.h"

#include "app/screens/framework/Segue.h"

namespace vellumry::screens {

Screen::Screen(QWidget* parent) : QWidget(parent) {}

Screen::~Screen() {
    // The bar holds the buttons while the screen is visible; they belong to
    // the screen all the same.
    delete mLeftBarButton.data();
    delete mRightBarButton.data();
}

void Screen::setNavigationTitle(const QString& title) {
    mNavigationTitle = title;
    emit navigationItemChanged();
}

void Screen::setLeftBarButton(QWidget* button) {
    // Setting the current button again must not delete it. The pointer clears itself if the button
    // dies elsewhere, and deleting null does nothing.
    if (mLeftBarButton != button) {
        delete mLeftBarButton.data();
    }
    mLeftBarButton = button;
    emit navigationItemChanged();
}

void Screen::setRightBarButton(QWidget* button) {
    if (mRightBarButton != button) {
        delete mRightBarButton.data();
    }
    mRightBarButton = button;
    emit navigationItemChanged();
}

void Screen::setPreferredContentSize(QSize size) {
    if (size != mPreferredContentSize) {
        mPreferredContentSize = size;
        emit preferredContentSizeChanged();
    }
}

bool Screen::shouldPerformSegue(std::string_view /*identifier*/) {
    return true;
}

void Screen::prepare(Segue& /*segue*/) {}

bool Screen::canPerformUnwind(std::string_view /*action*/) const {
    return false;
}

void Screen::performUnwind(std::string_view /*action*/, const Segue& /*segue*/) {}

void Screen::popoverDismissedByReader(Screen& /*presented*/) {}

void Screen::notifyWillAppear() {
    willAppear();
}

void Screen::notifyDidAppear() {
    // The flag changes before the hook runs: didAppear() already sees true and didDisappear()
    // false.
    mOnDisplay = true;
    didAppear();
}

void Screen::notifyWillDisappear() {
    willDisappear();
}

void Screen::notifyDidDisappear() {
    mOnDisplay = false;
    didDisappear();
}

} // namespace vellumry::screens
