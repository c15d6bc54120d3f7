#pragma once

#include "app/screens/framework/Screen.h"

#include <memory>
#include <vector>

class QStackedWidget;
class QTabBar;

namespace vellumry::layouts {

// The tabs of the layout configuration screen: one screen per tab, the
// selected one shown above a tab bar 55 points high at the bottom. The
// screen of a tab hears its appearance whenever its tab comes into view
// while the tabs are on display.
class LayoutTabBarViewController final : public screens::Screen {
    Q_OBJECT
public:
    static constexpr int kTabBarHeight = 55;

    explicit LayoutTabBarViewController(QWidget* parent = nullptr);
    ~LayoutTabBarViewController() override;
    Q_DISABLE_COPY_MOVE(LayoutTabBarViewController)

    void addTab(std::unique_ptr<screens::Screen> screen, const QString& title);
    // The tab screens, in tab order.
    const std::vector<screens::Screen*>& viewControllers() const { return mScreens; }
    // Takes the tab at that index away with its screen; nothing for an
    // index outside the tabs.
    void removeTab(int index);

    int selectedIndex() const;
    void setSelectedIndex(int index);
    // nullptr without tabs.
    screens::Screen* selectedViewController() const;
    QTabBar* tabBar() const { return mTabBar; }

protected:
    void willAppear() override;
    void didAppear() override;
    void willDisappear() override;
    void didDisappear() override;

private:
    void tabChanged(int index);

    QStackedWidget* mStack = nullptr;
    QTabBar* mTabBar = nullptr;
    std::vector<screens::Screen*> mScreens;
    // The screen that last heard it appears; none while the tabs are away.
    screens::Screen* mShown = nullptr;
};

} // namespace vellumry::layouts
