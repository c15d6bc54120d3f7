#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QWidget;

namespace vellumry::reading {

// The desktop's stand-ins for the taps on a page pane: a click (a single
// tap) reports where it landed, a double click is the page's tap, and a
// press of a mouse button or a key begins the reader's next gesture. A web
// engine's view takes its mouse through a child widget made with the page,
// so the filter watches the children the pane gains as well.
class PageTapFilter final : public QObject {
    Q_OBJECT
public:
    using SingleTap = std::function<void(QPoint pointInPane)>;
    using DoubleTap = std::function<void()>;
    using Pressed = std::function<void()>;

    // Watches `pane` and its children; goes with `pane`.
    PageTapFilter(QWidget& pane, SingleTap single, DoubleTap doubleTap, Pressed pressed = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& mPane;
    SingleTap mSingle;
    DoubleTap mDouble;
    Pressed mPressed;
};

} // namespace vellumry::reading
