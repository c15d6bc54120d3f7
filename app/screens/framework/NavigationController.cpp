#include "app/screens/framework/NavigationController.h"

#include "app/screens/common/FocusHandOver.h"
#include "app/screens/framework/NavigationBar.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace vellumry::screens {

NavigationController::NavigationController(std::unique_ptr<Screen> root, QWidget* parent) : Screen(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mBar = new NavigationBar(this);
    mStack = new QStackedWidget(this);
    layout->addWidget(mBar);
    layout->addWidget(mStack, 1);
    connect(mBar, &NavigationBar::backRequested, this, [this] {
        if (Screen* top = visibleScreen(); top != nullptr && top->shouldGoBack()) {
            pop();
        }
    });
    if (root) {
        push(std::move(root));
    }
}

NavigationController::~NavigationController() {
    // Screens first: their bar buttons may still sit in the bar.
    for (Screen* screen : mScreens) {
        mStack->removeWidget(screen);
        delete screen;
    }
}

bool NavigationController::isNavigationBarHidden() const {
    return mBar->isHidden();
}

void NavigationController::setNavigationBarHidden(bool hidden) {
    mBar->setHidden(hidden);
    adoptTopPreferredSize();
}

Screen* NavigationController::visibleScreen() const {
    return mScreens.empty() ? nullptr : mScreens.back();
}

bool NavigationController::contains(const Screen& screen) const {
    return std::ranges::find(mScreens, &screen) != mScreens.end();
}

void NavigationController::push(std::unique_ptr<Screen> screen) {
    Screen* previous = visibleScreen();
    Screen* pushed = screen.release();
    pushed->setNavigationController(this);
    pushed->setNavigator(navigator());
    // Taken before the screen covered hides, so that Qt does not pass it on
    // as a Tab press; it comes back when that screen is uncovered.
    const QPointer<QWidget> coveredFocus = previous ? takeFocusFrom(*previous) : nullptr;
    if (previous) {
        mCoveredFocus.back() = coveredFocus;
    }
    const bool onDisplay = isOnDisplay();
    if (onDisplay && previous) {
        previous->notifyWillDisappear();
    }
    if (onDisplay) {
        pushed->notifyWillAppear();
    }
    mScreens.push_back(pushed);
    mCoveredFocus.emplace_back();
    mStack->addWidget(pushed);
    showTop();
    // The focus the covered screen had goes to the new one.
    if (coveredFocus && !focusInside(*pushed)) {
        giveFocusBack(&focusTargetIn(*pushed));
    }
    if (onDisplay && previous) {
        previous->notifyDidDisappear();
    }
    if (onDisplay) {
        pushed->notifyDidAppear();
    }
}

bool NavigationController::pop() {
    if (mScreens.size() < 2) {
        return false;
    }
    Screen* leaving = mScreens.back();
    Screen* uncovered = mScreens[mScreens.size() - 2];
    const bool onDisplay = isOnDisplay();
    leaving->mMovingFromParent = true;
    if (onDisplay) {
        leaving->notifyWillDisappear();
        uncovered->notifyWillAppear();
    }
    const bool heldFocus = takeFocusFrom(*leaving) != nullptr;
    removeTop();
    showTop();
    giveFocusBack(std::exchange(mCoveredFocus.back(), nullptr), heldFocus ? uncovered : nullptr);
    if (onDisplay) {
        leaving->notifyDidDisappear();
        uncovered->notifyDidAppear();
    }
    leaving->mMovingFromParent = false;
    leaving->deleteLater();
    return true;
}

bool NavigationController::popTo(const Screen& screen) {
    if (!contains(screen)) {
        return false;
    }
    while (mScreens.back() != &screen) {
        pop();
    }
    return true;
}

void NavigationController::removeTop() {
    Screen* leaving = mScreens.back();
    mScreens.pop_back();
    mCoveredFocus.pop_back();
    // Its buttons leave the bar before it goes.
    mBar->setLeftWidget(nullptr);
    mBar->setRightWidget(nullptr);
    mStack->removeWidget(leaving);
    leaving->hide();
    leaving->setNavigationController(nullptr);
    leaving->setNavigator(nullptr);
}

void NavigationController::showTop() {
    disconnect(mItemConnection);
    disconnect(mSizeConnection);
    Screen* top = visibleScreen();
    if (!top) {
        adoptTopPreferredSize();
        mBar->setTitle({});
        mBar->setLeftWidget(nullptr);
        mBar->setRightWidget(nullptr);
        mBar->setBackButtonVisible(false);
        return;
    }
    mStack->setCurrentWidget(top);
    const auto showItems = [this, top] {
        mBar->setTitle(top->navigationTitle());
        mBar->setLeftWidget(top->leftBarButton());
        mBar->setRightWidget(top->rightBarButton());
        // A screen's own left button takes the back button's place.
        mBar->setBackButtonVisible(mScreens.size() > 1 && !top->leftBarButton());
        // The bar's height follows its items.
        adoptTopPreferredSize();
    };
    showItems();
    mItemConnection = connect(top, &Screen::navigationItemChanged, this, showItems);
    mSizeConnection = connect(top, &Screen::preferredContentSizeChanged, this,
                              &NavigationController::adoptTopPreferredSize);
}

void NavigationController::adoptTopPreferredSize() {
    const Screen* top = visibleScreen();
    const QSize wanted = top ? top->preferredContentSize() : QSize();
    if (!wanted.isValid()) {
        setPreferredContentSize({});
        return;
    }
    const QSize bar = mBar->isHidden() ? QSize(0, 0) : mBar->sizeHint();
    setPreferredContentSize({std::max(wanted.width(), bar.width()), wanted.height() + bar.height()});
}

void NavigationController::willAppear() {
    if (Screen* top = visibleScreen()) {
        top->notifyWillAppear();
    }
}

void NavigationController::didAppear() {
    if (Screen* top = visibleScreen()) {
        top->notifyDidAppear();
    }
}

void NavigationController::willDisappear() {
    if (Screen* top = visibleScreen()) {
        top->notifyWillDisappear();
    }
}

void NavigationController::didDisappear() {
    if (Screen* top = visibleScreen()) {
        top->notifyDidDisappear();
    }
}

void NavigationController::setNavigator(Navigator* navigator) {
    Screen::setNavigator(navigator);
    for (Screen* screen : mScreens) {
        screen->setNavigator(navigator);
    }
}

Screen& visibleControllerOrSelf(Screen& screen) {
    if (const auto* navigation = qobject_cast<const NavigationController*>(&screen)) {
        if (Screen* visible = navigation->visibleScreen()) {
            return *visible;
        }
    }
    return screen;
}

const Screen& visibleControllerOrSelf(const Screen& screen) {
    if (const auto* navigation = qobject_cast<const NavigationController*>(&screen)) {
        if (const Screen* visible = navigation->visibleScreen()) {
            return *visible;
        }
    }
    return screen;
}

Screen& navigationControllerOrSelf(Screen& screen) {
    if (NavigationController* navigation = screen.navigationController()) {
        return *navigation;
    }
    return screen;
}

} // namespace vellumry::screens
