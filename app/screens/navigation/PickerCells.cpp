#include "app/screens/navigation/PickerCells.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace vellumry::navigation {

PickerCell::PickerCell(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mButton = new QPushButton(this);
    mButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(mButton);
}

BookSectionCollectionReusableView::BookSectionCollectionReusableView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    mLabel = new QLabel(this);
    layout->addWidget(mLabel);
}

} // namespace vellumry::navigation
