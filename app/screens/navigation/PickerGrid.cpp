#include "app/screens/navigation/PickerGrid.h"

#include "app/screens/navigation/FlowLayout.h"

#include <QVBoxLayout>

#include <algorithm>

namespace vellumry::navigation {

PickerGrid::PickerGrid(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    mContent = new QWidget;
    mSections = new QVBoxLayout(mContent);
    mSections->setContentsMargins(0, 0, 0, 0);
    mSections->setSpacing(0);
    mSections->addStretch(1);
    setWidget(mContent);
    // The grid's background shows through: setWidget() made the content
    // fill itself, with a palette that a popover's border (a style sheet)
    // turns back into the style's grey.
    mContent->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

void PickerGrid::clear() {
    mFlows.clear();
    while (mSections->count() > 1) {
        QLayoutItem* item = mSections->takeAt(0);
        // A button of the old grid may be the one whose click got here.
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
}

FlowLayout& PickerGrid::addSection(QWidget* header, QSize itemSize) {
    const int before = mSections->count() - 1; // ahead of the stretch
    if (header != nullptr) {
        mSections->insertWidget(before, header);
    }
    auto* items = new QWidget;
    auto* flow = new FlowLayout(items);
    flow->setContentsMargins(kInset, kInset, kInset, kInset);
    flow->setSpacing(kSpacing);
    flow->setItemSize(itemSize);
    flow->setMirrored(mMirrored);
    mSections->insertWidget(mSections->count() - 1, items);
    mFlows.push_back(flow);
    return *flow;
}

void PickerGrid::setMirrored(bool mirrored) {
    mMirrored = mirrored;
    for (FlowLayout* flow : mFlows) {
        flow->setMirrored(mirrored);
    }
}

int PickerGrid::contentHeight(int width) const {
    // The grid's frame (a popover's border, from a style sheet once
    // polished) stands around the sections, on every side.
    ensurePolished();
    const int frame = 2 * frameWidth();
    const int inner = std::max(width - frame, 0);
    return frame + (mSections->hasHeightForWidth() ? mSections->heightForWidth(inner) : mSections->sizeHint().height());
}

} // namespace vellumry::navigation
