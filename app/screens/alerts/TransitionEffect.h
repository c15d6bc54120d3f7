#pragma once

#include <QGraphicsEffect>

namespace vellumry::screens::alerts {

// Draws a widget with an opacity and scaled about its centre, as the alert
// fades in and shrinks to its size.
class TransitionEffect final : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit TransitionEffect(QObject* parent = nullptr) : QGraphicsEffect(parent) {}
    ~TransitionEffect() override = default;
    Q_DISABLE_COPY_MOVE(TransitionEffect)

    double opacity() const { return mOpacity; }
    void setOpacity(double opacity);
    double scale() const { return mScale; }
    void setScale(double scale);

protected:
    void draw(QPainter* painter) override;

private:
    double mOpacity = 1;
    double mScale = 1;
};

} // namespace vellumry::screens::alerts
