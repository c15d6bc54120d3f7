#include "app/screens/layouts/LayoutTabBarViewController.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace vellumry::layouts {

LayoutTabBarViewController::LayoutTabBarViewController(QWidget* parent) : screens::Screen(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mStack = new QStackedWidget(this);
    layout->addWidget(mStack, 1);
    mTabBar = new QTabBar(this);
    mTabBar->setObjectName(QStringLiteral("layoutTabBar"));
    mTabBar->setExpanding(true);
    mTabBar->setDrawBase(false);
    mTabBar->setFixedHeight(kTabBarHeight);
    layout->addWidget(mTabBar);
    connect(mTabBar, &QTabBar::currentChanged, this, &LayoutTabBarViewController::tabChanged);
}

LayoutTabBarViewController::~LayoutTabBarViewController() = default;

void LayoutTabBarViewController::addTab(std::unique_ptr<screens::Screen> screen, const QString& title) {
    screens::Screen* added = screen.release();
    mScreens.push_back(added);
    mStack->addWidget(added);
    // The first tab becomes the current one here, and hears it appear.
    mTabBar->addTab(title);
}

void LayoutTabBarViewController::removeTab(int index) {
    if (index < 0 || index >= static_cast<int>(mScreens.size())) {
        return;
    }
    screens::Screen* removed = mScreens[static_cast<std::size_t>(index)];
    mScreens.erase(mScreens.begin() + index);
    if (mShown == removed) {
        removed->notifyWillDisappear();
        removed->notifyDidDisappear();
        mShown = nullptr;
    }
    mStack->removeWidget(removed);
    delete removed;
    // The next tab, if any, becomes current and hears it appear.
    mTabBar->removeTab(index);
}

int LayoutTabBarViewController::selectedIndex() const {
    return mTabBar->currentIndex();
}

void LayoutTabBarViewController::setSelectedIndex(int index) {
    if (index >= 0 && index < static_cast<int>(mScreens.size())) {
        mTabBar->setCurrentIndex(index);
    }
}

screens::Screen* LayoutTabBarViewController::selectedViewController() const {
    const int index = selectedIndex();
    return index >= 0 && index < static_cast<int>(mScreens.size()) ? mScreens[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

void LayoutTabBarViewController::tabChanged(int index) {
    if (index < 0 || index >= static_cast<int>(mScreens.size())) {
        return;
    }
    screens::Screen* next = mScreens[static_cast<std::size_t>(index)];
    if (!isOnDisplay()) {
        mStack->setCurrentWidget(next);
        return;
    }
    screens::Screen* previous = mShown;
    if (previous == next) {
        return;
    }
    if (previous != nullptr) {
        previous->notifyWillDisappear();
    }
    next->notifyWillAppear();
    mStack->setCurrentWidget(next);
    if (previous != nullptr) {
        previous->notifyDidDisappear();
    }
    mShown = next;
    next->notifyDidAppear();
}

void LayoutTabBarViewController::willAppear() {
    if (screens::Screen* selected = selectedViewController()) {
        mStack->setCurrentWidget(selected);
        selected->notifyWillAppear();
    }
}

void LayoutTabBarViewController::didAppear() {
    mShown = selectedViewController();
    if (mShown != nullptr) {
        mShown->notifyDidAppear();
    }
}

void LayoutTabBarViewController::willDisappear() {
    if (mShown != nullptr) {
        mShown->notifyWillDisappear();
    }
}

void LayoutTabBarViewController::didDisappear() {
    if (mShown != nullptr) {
        mShown->notifyDidDisappear();
    }
    mShown = nullptr;
}

} // namespace vellumry::layouts
