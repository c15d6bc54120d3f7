#include "app/screens/navigation/FlowLayout.h"

#include <QWidget>

#include <algorithm>

namespace vellumry::navigation {

FlowLayout::FlowLayout(QWidget* parent) : QLayout(parent) {}

FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void FlowLayout::setItemSize(QSize size) {
    mItemSize = size;
    invalidate();
}

void FlowLayout::setMirrored(bool mirrored) {
    mMirrored = mirrored;
    invalidate();
}

void FlowLayout::addItem(QLayoutItem* item) {
    mItems.append(item);
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    return index >= 0 && index < mItems.size() ? mItems.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
    return index >= 0 && index < mItems.size() ? mItems.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const {
    return layOut(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::sizeHint() const {
    return minimumSize();
}

QSize FlowLayout::minimumSize() const {
    const QMargins margins = contentsMargins();
    const int width = mItemSize.width() > 0 ? mItemSize.width() : 0;
    return QSize(width, mItems.isEmpty() ? 0 : mItemSize.height()).grownBy(margins);
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    layOut(rect, true);
}

int FlowLayout::layOut(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = std::max(spacing(), 0);
    const int itemWidth = mItemSize.width() > 0 ? mItemSize.width() : std::max(area.width(), 0);
    // At least one item a row, however narrow the area.
    const int perRow = std::max(1, (area.width() + gap) / (itemWidth + gap));
    int shown = 0;
    for (QLayoutItem* item : mItems) {
        const int row = shown / perRow;
        const int column = shown % perRow;
        const int offset = column * (itemWidth + gap);
        const int x = mMirrored ? area.right() + 1 - offset - itemWidth : area.left() + offset;
        if (apply) {
            item->setGeometry(QRect(x, area.top() + row * (mItemSize.height() + gap), itemWidth, mItemSize.height()));
        }
        ++shown;
    }
    const int rows = (shown + perRow - 1) / perRow;
    const int height = rows == 0 ? 0 : rows * mItemSize.height() + (rows - 1) * gap;
    const QMargins margins = contentsMargins();
    return height + margins.top() + margins.bottom();
}

} // namespace vellumry::navigation
