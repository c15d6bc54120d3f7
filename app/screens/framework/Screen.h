#pragma once

#include "app/screens/framework/ScreenRequests.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

namespace vellumry::screens {

class NavigationController;
class Navigator;
struct Segue;

// One screen of the window: a widget with the life-cycle hooks the
// navigator calls when it shows and hides it, the segue hooks, and the items
// it puts on its navigation controller's bar (title and one button on each
// side) while it is the visible one.
class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(QWidget* parent = nullptr);
    ~Screen() override;
    Q_DISABLE_COPY_MOVE(Screen)

    // The identifier the scene registry made the screen under; empty for a
    // screen made in code.
    const std::string& sceneId() const { return mSceneId; }
    void setSceneId(std::string sceneId) { mSceneId = std::move(sceneId); }

    // The navigation controller the screen stands in, if any.
    NavigationController* navigationController() const { return mNavigationController; }
    // The navigator that shows the screen, if it is on the window.
    Navigator* navigator() const { return mNavigator; }

    // --- Navigation item ---
    QString navigationTitle() const { return mNavigationTitle; }
    void setNavigationTitle(const QString& title);
    // The screen keeps ownership: the buttons are deleted with it.
    QWidget* leftBarButton() const { return mLeftBarButton; }
    QWidget* rightBarButton() const { return mRightBarButton; }
    void setLeftBarButton(QWidget* button);
    void setRightBarButton(QWidget* button);

    // The size the screen asks for when it is shown as a popover; invalid
    // means its size hint.
    QSize preferredContentSize() const { return mPreferredContentSize; }
    void setPreferredContentSize(QSize size);

    // --- Segues ---
    // Asked before a segue of this screen is performed; false cancels it.
    virtual bool shouldPerformSegue(std::string_view identifier);
    // Called on the source before the destination of a segue shows.
    virtual void prepare(Segue& segue);
    // Whether the screen ends unwind segues with that action ("selectBook:").
    virtual bool canPerformUnwind(std::string_view action) const;
    // The unwind action itself; the segue's source is the screen that left.
    virtual void performUnwind(std::string_view action, const Segue& segue);
    // The reader closed a popover this screen had presented (Escape, or a
    // click outside it); not called when code dismisses it.
    virtual void popoverDismissedByReader(Screen& presented);
    // The reader asked to go back from this screen, the top of its
    // navigation controller: true lets it go; false keeps it there (it may
    // then leave by itself later).
    virtual bool shouldGoBack() { return true; }
    // The reader asked to close the window while this screen is on top:
    // true lets it close; false keeps the window open. A screen that asks
    // the reader something first calls `closeAfterAll` once the answer lets
    // the window close, and not when the reader chose to stay.
    virtual bool shouldCloseWindow(const std::function<void()>& /*closeAfterAll*/) { return true; }
    // Called on the presenter before a popover it presents shows, so that
    // it can fit the presented screen to the window (its compact mode).
    virtual void adaptPopover(Screen& /*presented*/) {}
    // The part that answers requests other screens make of this one; none
    // when the screen answers them itself.
    virtual ScreenRequests* requests() { return nullptr; }

    // --- Appearance, called by the navigator and navigation controllers ---
    bool isOnDisplay() const { return mOnDisplay; }
    // True while the screen disappears because it is taken off its
    // navigation controller, not because another screen covers it.
    bool isMovingFromParent() const { return mMovingFromParent; }
    void notifyWillAppear();
    void notifyDidAppear();
    void notifyWillDisappear();
    void notifyDidDisappear();

signals:
    void navigationItemChanged();
    void preferredContentSizeChanged();

protected:
    virtual void willAppear() {}
    virtual void didAppear() {}
    virtual void willDisappear() {}
    virtual void didDisappear() {}

private:
    friend class NavigationController;
    friend class Navigator;

    void setNavigationController(NavigationController* controller) { mNavigationController = controller; }
    virtual void setNavigator(Navigator* navigator) { mNavigator = navigator; }

    std::string mSceneId;
    NavigationController* mNavigationController = nullptr;
    Navigator* mNavigator = nullptr;
    QString mNavigationTitle;
    QPointer<QWidget> mLeftBarButton;
    QPointer<QWidget> mRightBarButton;
    QSize mPreferredContentSize;
    bool mOnDisplay = false;
    bool mMovingFromParent = false;
};

// The screen's answer to requests of kind T: the screen itself when it
// implements T, else its requests part when that does; none otherwise.
template <class T>
T* requestsOf(Screen* screen) {
    if (screen == nullptr) {
        return nullptr;
    }
    if (auto* own = dynamic_cast<T*>(screen)) {
        return own;
    }
    return dynamic_cast<T*>(screen->requests());
}

} // namespace vellumry::screens
