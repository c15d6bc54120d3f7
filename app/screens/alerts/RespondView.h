#pragma once

#include <QWidget>

#include <functional>

namespace vellumry::screens::alerts {

// A plain view that reports the end of a click on it to a callback, and
// passes the click on to nothing else.
class RespondView final : public QWidget {
    Q_OBJECT
public:
    using TouchHandler = std::function<void(QWidget&)>;

    explicit RespondView(QWidget* parent = nullptr) : QWidget(parent) {}
    ~RespondView() override = default;
    Q_DISABLE_COPY_MOVE(RespondView)

    const TouchHandler& touchHandler() const { return mTouchHandler; }
    void setTouchHandler(TouchHandler handler) { mTouchHandler = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TouchHandler mTouchHandler;
};

} // namespace vellumry::screens::alerts
