#pragma once

#include <QWidget>

namespace vellumry::platform {

// Lies over a view while the view fades in: the view's own background
// colour, less opaque as the view comes in, and passing every click through
// to it. (An opacity effect on the view itself would draw nothing at all at
// first, not even the background, and whatever the window showed there
// before, such as the screen just left, would stay in sight.)
class FadeCover final : public QWidget {
public:
    // Covers `view` and follows its size; a child of it.
    explicit FadeCover(QWidget& view);

    // How much of the view shows, 0 to 1; at 1 the cover goes.
    void setViewOpacity(double opacity);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget& mView;
    double mCover = 1;
};

} // namespace vellumry::platform
