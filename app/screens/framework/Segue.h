#pragma once

#include "app/screens/framework/SegueTable.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <string>

namespace vellumry::screens {

class Screen;

// Which side of the popover points at its anchor: Up hangs the popover
// below the anchor, Down above it, Left to its right, Right to its left.
// Any lets the navigator choose (below when it fits, else above).
enum class PopoverArrow { Any, Up, Down, Left, Right };

// Where a popover is anchored: a rectangle in the coordinates of a view
// (the whole view when the rectangle is empty).
struct PopoverAnchor {
    QPointer<QWidget> view;
    QRect rect;
    PopoverArrow arrow = PopoverArrow::Any;
};

// One transition between screens, as the source's `prepare` sees it before
// the destination shows. For a popover the source may move the anchor and
// choose the arrow; by default the popover is anchored at the whole source.
struct Segue {
    std::string identifier;
    SegueKind kind = SegueKind::Push;
    Screen* source = nullptr;
    // The screen made for the segue (its navigation controller when the
    // segue wraps it in one); for an unwind, the screen it returns to.
    Screen* destination = nullptr;
    PopoverAnchor anchor;
};

} // namespace vellumry::screens
