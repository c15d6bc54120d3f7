#pragma once

#include <QDeadlineTimer>
#include <QObject>

class QWidget;

namespace vellumry::platform {

// Watches a web view's widgets for what only the reader does: a click or a
// tap released on the page, or Enter or Space pressed in it. A page may
// follow such a gesture with one navigation of its own (a tapped link, or
// its own script acting on the tap); a navigation with no gesture before it
// was started by a script alone. A gesture lasts five seconds, as the
// engine's own user activation does, and serves one navigation.
class ReaderGestures final : public QObject {
    Q_OBJECT
public:
    explicit ReaderGestures(QObject* parent = nullptr) : QObject(parent) {}
    Q_DISABLE_COPY_MOVE(ReaderGestures)

    // Watches the widget and every widget inside it, now and later.
    void watch(QWidget& widget);
    // Whether a gesture is there to be followed; it is used up.
    bool take();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDeadlineTimer mGesture{QDeadlineTimer::Forever};
    bool mPending = false;
};

} // namespace vellumry::platform
