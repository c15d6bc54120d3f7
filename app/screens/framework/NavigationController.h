#pragma once

#include "app/screens/framework/Screen.h"

#include <QPointer>

#include <memory>
#include <vector>

class QStackedWidget;

namespace vellumry::screens {

class NavigationBar;

// A stack of screens under a navigation bar: the top screen is the visible
// one, and the bar shows its title and buttons. Pushing and popping call the
// screens' appearance hooks while the controller itself is on display.
class NavigationController final : public Screen {
    Q_OBJECT
public:
    // An empty controller when `root` is nullptr.
    explicit NavigationController(std::unique_ptr<Screen> root = nullptr, QWidget* parent = nullptr);
    ~NavigationController() override;
    Q_DISABLE_COPY_MOVE(NavigationController)

    NavigationBar& navigationBar() { return *mBar; }
    bool isNavigationBarHidden() const;
    void setNavigationBarHidden(bool hidden);

    // The visible (top) screen; nullptr when the stack is empty.
    Screen* visibleScreen() const;
    const std::vector<Screen*>& screens() const { return mScreens; }
    bool contains(const Screen& screen) const;

    void push(std::unique_ptr<Screen> screen);
    // Takes the top screen off, unless it is the root; false when there was
    // nothing to pop. The screen is deleted once control returns to the
    // event loop, so a screen may pop itself.
    bool pop();
    // Pops every screen above `screen`; false when it is not in the stack.
    bool popTo(const Screen& screen);

private:
    void willAppear() override;
    void didAppear() override;
    void willDisappear() override;
    void didDisappear() override;
    void setNavigator(Navigator* navigator) override;

    // Shows `screen` as the top and puts its items on the bar.
    void showTop();
    // Asks, as a popover, for the top screen's preferred size with the bar
    // above it; for no size when the top asks for none.
    void adoptTopPreferredSize();
    void removeTop();

    NavigationBar* mBar = nullptr;
    QStackedWidget* mStack = nullptr;
    std::vector<Screen*> mScreens;
    // Beside each screen, the widget that held the keyboard focus when the
    // next one covered it.
    std::vector<QPointer<QWidget>> mCoveredFocus;
    QMetaObject::Connection mItemConnection;
    QMetaObject::Connection mSizeConnection;
};

// For a navigation controller, its visible screen; for any other screen, the
// screen itself. An empty navigation controller answers itself: there is no
// screen to hand over, and the caller then finds no screen of the class it
// expects, as for any other destination of the wrong class.
Screen& visibleControllerOrSelf(Screen& screen);
const Screen& visibleControllerOrSelf(const Screen& screen);

// The navigation controller the screen stands in, or the screen itself
// when it stands in none: what was presented when a whole presentation
// is to close from any screen of its stack.
Screen& navigationControllerOrSelf(Screen& screen);

} // namespace vellumry::screens
