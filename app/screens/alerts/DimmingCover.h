#pragma once

#include <QColor>
#include <QWidget>

namespace vellumry::screens::alerts {

// The cover that dims the screen behind an alert: it paints its colour
// itself, its alpha scaled by how far the alert has come in. Painted, not
// drawn through a graphics effect, so that it reaches the screen over a web
// page too.
class DimmingCover final : public QWidget {
    Q_OBJECT
public:
    DimmingCover(const QColor& colour, QWidget* parent);
    ~DimmingCover() override = default;
    Q_DISABLE_COPY_MOVE(DimmingCover)

    const QColor& colour() const { return mColour; }
    double opacity() const { return mOpacity; }
    void setOpacity(double opacity);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mColour;
    double mOpacity = 0;
};

} // namespace vellumry::screens::alerts
