#include "app/screens/layouts/SinglePaneLayoutViewController.h"

#include "app/model/Constants.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"

#include <QVBoxLayout>

namespace vellumry::layouts {

SinglePaneLayoutViewController::SinglePaneLayoutViewController(services::AppContext& context, QWidget* parent)
    : CommonLayoutViewController(context, parent), mSinglePaneTable(new LayoutOptionTable(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mSinglePaneTable);
}

void SinglePaneLayoutViewController::viewDidLoad() {
    CommonLayoutViewController::viewDidLoad();
    mSinglePaneTable->setDataSource(this);
    colourTable(*mSinglePaneTable);
}

void SinglePaneLayoutViewController::willAppear() {
    CommonLayoutViewController::willAppear();
    if (services::EditionServices* services = scripture().services()) {
        services->layoutSettings().currentDisplayed = model::Constants::layoutSingle;
    }
}

std::string SinglePaneLayoutViewController::headerTitle() const {
    services::EditionServices* services = scripture().services();
    return services != nullptr ? services->texts().layoutSinglePaneText() : std::string();
}

std::string_view SinglePaneLayoutViewController::cellIdentifier() const {
    return model::Constants::singlePaneSettingCellId;
}

PaneEntry SinglePaneLayoutViewController::paneEntry(int row) const {
    // Until the reader picks one, the collection shown now.
    const services::ShownBookCollection* current = nullptr;
    if (services::EditionServices* services = scripture().services()) {
        current = services->bookCollections().currentBookCollection();
    }
    return pickedStoredOrDefault(row, current != nullptr ? std::string_view(current->id()) : std::string_view(), 0);
}

} // namespace vellumry::layouts
