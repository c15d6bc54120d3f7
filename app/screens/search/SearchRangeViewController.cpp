#include "app/screens/search/SearchRangeViewController.h"

#include "app/model/BookCollection.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/screens/search/SearchSelectViewController.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"
#include "app/services/ThemeColors.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace vellumry::search {

SearchRangeViewController::SearchRangeViewController(services::AppContext& context, QWidget* parent)
    : screens::CommonViewController(context, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mTableView = new QListWidget(this);
    mTableView->setObjectName(QStringLiteral("tableView"));
    mTableView->setFrameShape(QFrame::NoFrame);
    layout->addWidget(mTableView);

    services::EditionServices* services = scripture().services();
    model::BookCollection* collection = scripture().currentBookCollection();
    mTableData = {services != nullptr ? services->texts().searchWholeBibleText()
                                      : services::InterfaceTexts::wholeBibleText(),
                  collection != nullptr ? collection->oldTestamentName() : std::string("Old Testament"),
                  collection != nullptr ? collection->newTestamentName() : std::string("New Testament")};
    mSearchGroups = {"", "OT", "NT"};

    const QColor popup = services != nullptr ? services->colors().popupBackgroundColor() : QColor(Qt::white);
    const QColor textColor = services != nullptr ? services->colors().searchCheckboxTextColor() : QColor(Qt::black);
    for (const std::string& name : mTableData) {
        auto* item = new QListWidgetItem(QString::fromStdString(name), mTableView);
        item->setForeground(textColor);
        item->setBackground(popup);
        item->setSizeHint(QSize(0, kRowHeight));
    }
    screens::setBackgroundColor(*mTableView->viewport(), popup);
    screens::setBackgroundColor(*this, popup);
    connect(mTableView, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { didSelectRow(mTableView->row(item)); });
    setPreferredContentSize(QSize(240, kRowHeight * static_cast<int>(mTableData.size()) + 4));
}

SearchRangeViewController::~SearchRangeViewController() = default;

void SearchRangeViewController::didSelectRow(int row) {
    if (row < 0 || row >= static_cast<int>(mTableData.size())) {
        return;
    }
    const auto place = static_cast<std::size_t>(row);
    if (mSearchSelectController) {
        mSearchSelectController->setRangeButtonText(mTableData[place]);
        mSearchSelectController->setSearchGroup(mSearchGroups[place]);
    }
    if (screens::Navigator* shown = navigator()) {
        shown->dismiss(*this);
    }
}

} // namespace vellumry::search
