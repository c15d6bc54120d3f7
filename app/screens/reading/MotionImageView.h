#pragma once

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QWidget>

namespace vellumry::reading {

// The view that carries an illustration in motion: it draws the image at a
// size and position inside itself, moved by a scale and a translation about
// its centre, at an opacity (for the fade in of a new view).
class MotionImageView final : public QWidget {
    Q_OBJECT
public:
    MotionImageView(QImage image, QSizeF drawnSize, QPointF position, QWidget* parent);
    Q_DISABLE_COPY_MOVE(MotionImageView)

    // Scale 1 and no translation is the identity.
    void setMotion(double scale, QPointF translation);
    void setOpacity(double opacity);

    double scale() const { return mScale; }
    QPointF translation() const { return mTranslation; }
    double opacity() const { return mOpacity; }
    // Where the image's top-left corner shows in the container.
    QPointF shownImageOrigin() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage mImage;
    QSizeF mDrawnSize;
    QPointF mPosition;
    double mScale = 1.0;
    QPointF mTranslation;
    double mOpacity = 1.0;
};

} // namespace vellumry::reading
