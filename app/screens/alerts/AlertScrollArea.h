#pragma once

#include <QScrollArea>

namespace vellumry::screens::alerts {

// One area of an alert (content, buttons, cancel buttons): its children sit
// on a canvas that scrolls vertically once the content height set on it is
// taller than the area.
class AlertScrollArea final : public QScrollArea {
    Q_OBJECT
public:
    explicit AlertScrollArea(QWidget* parent = nullptr);
    ~AlertScrollArea() override = default;
    Q_DISABLE_COPY_MOVE(AlertScrollArea)

    // Where the area's content goes.
    QWidget& canvas() const { return *mCanvas; }
    // The height of the scrolled content; 0 until set.
    double contentHeight() const { return mContentHeight; }
    void setContentHeight(double height);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sizeCanvas();

    QWidget* mCanvas;
    double mContentHeight = 0;
};

} // namespace vellumry::screens::alerts
