#pragma once

#include "app/screens/framework/Segue.h"

#include <QRect>
#include <QSize>
#include <QWidget>

class QFrame;

namespace vellumry::screens {

class Screen;

// Where a popover of `content` size goes in an area of `area` size, hanging
// off `anchor` on the side the arrow asks (Any: below when it fits, else
// above), kept inside the area.
QRect popoverGeometry(QRect anchor, QSize content, QSize area, PopoverArrow arrow);

// A popover on the window: a transparent layer over the whole host that
// takes every click outside the panel (no view behind a popover takes
// input), with the panel that holds the screen. A click outside the panel
// or Escape asks for the popover to close.
class PopoverOverlay final : public QWidget {
    Q_OBJECT
public:
    // `host` becomes the parent; `anchor` is in host coordinates.
    PopoverOverlay(QWidget& host, Screen& screen, QRect anchor, PopoverArrow arrow);
    ~PopoverOverlay() override = default;
    Q_DISABLE_COPY_MOVE(PopoverOverlay)

    Screen& screen() const { return mScreen; }
    QRect panelGeometry() const;
    PopoverArrow arrow() const { return mArrow; }

    // Hands the screen back without deleting it.
    void releaseScreen();

signals:
    void closeRequested();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layOut();

    Screen& mScreen;
    QFrame* mPanel = nullptr;
    QRect mAnchor;
    PopoverArrow mArrow;
};

} // namespace vellumry::screens
