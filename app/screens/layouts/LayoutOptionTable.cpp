#include "app/screens/layouts/LayoutOptionTable.h"

#include "app/screens/layouts/LayoutRowCells.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vellumry::layouts {

namespace {
constexpr int kHeaderMargin = 12;
}

LayoutTableDataSource::~LayoutTableDataSource() = default;

LayoutOptionTable::LayoutOptionTable(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mHeader = new QLabel(this);
    mHeader->setObjectName(QStringLiteral("header"));
    mHeader->setAutoFillBackground(true);
    mHeader->setContentsMargins(kHeaderMargin, kHeaderMargin / 2, kHeaderMargin, kHeaderMargin / 2);
    layout->addWidget(mHeader);
    mRows = new QVBoxLayout;
    mRows->setSpacing(1);
    layout->addLayout(mRows);
    layout->addStretch(1);
}

LayoutOptionTable::~LayoutOptionTable() = default;

void LayoutOptionTable::setDataSource(LayoutTableDataSource* dataSource) {
    mDataSource = dataSource;
    reloadData();
}

void LayoutOptionTable::reloadData() {
    for (CommonLayoutTableViewCell* cell : mCells) {
        // A row may be reloaded from its own click.
        cell->hide();
        cell->deleteLater();
    }
    mCells.clear();
    if (mDataSource == nullptr) {
        mHeader->clear();
        return;
    }
    mHeader->setText(mDataSource->titleForHeader());
    mDataSource->willDisplayHeader(*mHeader);
    const int rows = mDataSource->numberOfRows();
    for (int row = 0; row < rows; ++row) {
        std::unique_ptr<CommonLayoutTableViewCell> made = mDataSource->cellForRow(row);
        if (!made) {
            continue;
        }
        CommonLayoutTableViewCell* cell = made.release();
        cell->setParent(this);
        cell->setFixedHeight(mDataSource->heightForRow(row));
        connect(cell, &QPushButton::clicked, this, [this, row] {
            if (mDataSource != nullptr) {
                mDataSource->didSelectRow(row);
            }
        });
        mRows->addWidget(cell);
        mCells.push_back(cell);
    }
}

CommonLayoutTableViewCell* LayoutOptionTable::cell(int row) const {
    return row >= 0 && row < rowCount() ? mCells[static_cast<std::size_t>(row)] : nullptr;
}

} // namespace vellumry::layouts
