#include "app/screens/layouts/BCListTableViewController.h"

#include "app/model/BookCollection.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/screens/layouts/CommonLayoutViewController.h"
#include "app/screens/layouts/LayoutRowCells.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vellumry::layouts {

BCListTableViewController::BCListTableViewController(services::AppContext& context, QWidget* parent)
    : screens::CommonViewController(context, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mRows = new QVBoxLayout;
    mRows->setSpacing(1);
    layout->addLayout(mRows);
    layout->addStretch(1);
    if (services::EditionServices* services = scripture().services()) {
        screens::setBackgroundColor(*this, services->colors().layoutsTabsBackgroundColor());
    }
    reloadRows();
}

BCListTableViewController::~BCListTableViewController() = default;

void BCListTableViewController::setExtraRowNeeded(bool needed) {
    mExtraRowNeeded = needed;
    reloadRows();
}

BCListTableViewCell* BCListTableViewController::cell(int row) const {
    return row >= 0 && row < rowCount() ? mCells[static_cast<std::size_t>(row)] : nullptr;
}

void BCListTableViewController::willAppear() {
    // The base styles the bar of the navigation controller the list stands
    // in on a compact window.
    screens::CommonViewController::willAppear();
    reloadRows();
}

void BCListTableViewController::reloadRows() {
    for (BCListTableViewCell* cell : mCells) {
        delete cell;
    }
    mCells.clear();
    services::EditionServices* services = scripture().services();
    if (services == nullptr) {
        return;
    }
    std::vector<std::pair<std::string, std::string>> rows; // id, shown text
    if (mExtraRowNeeded) {
        rows.emplace_back(CommonLayoutViewController::kNoCollectionId, CommonLayoutViewController::kNoCollectionName);
    }
    for (const auto& shown : services->bookCollections().bookCollections()) {
        const model::BookCollection* collection = scripture().bookCollection(shown->id());
        rows.emplace_back(shown->id(), collection != nullptr ? collection->name() : shown->id());
    }
    const services::ThemeColors& colors = services->colors();
    for (const auto& [id, text] : rows) {
        auto* cell = new BCListTableViewCell(this);
        cell->setFixedHeight(kRowHeight);
        cell->bcNameLabel()->setText(QString::fromStdString(text));
        cell->setAccessibleName(cell->bcNameLabel()->text());
        screens::setTextColor(*cell->bcNameLabel(), colors.bodyTextColor());
        screens::setBackgroundColor(*cell, colors.layoutsTabsBackgroundColor());
        cell->setBcId(id);
        const int row = static_cast<int>(mCells.size());
        connect(cell, &QPushButton::clicked, this, [this, row] { rowSelected(row); });
        mRows->addWidget(cell);
        mCells.push_back(cell);
    }
    setPreferredContentSize(QSize(kPreferredWidth, kRowHeight * rowCount() + rowCount()));
}

void BCListTableViewController::rowSelected(int row) {
    const BCListTableViewCell* picked = cell(row);
    if (picked == nullptr) {
        return;
    }
    // A layout screen gone meanwhile drops the pick; the list still closes.
    if (mParentVC) {
        mParentVC->selectBookCollection(mEntryNumber, picked->bcId());
    }
    if (screens::Navigator* shown = navigator()) {
        shown->dismiss(*this);
    }
}

} // namespace vellumry::layouts
