#include "app/screens/layouts/TwoPaneLayoutViewController.h"

#include "app/model/Constants.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"

#include <QVBoxLayout>

namespace vellumry::layouts {

TwoPaneLayoutViewController::TwoPaneLayoutViewController(services::AppContext& context, QWidget* parent)
    : CommonLayoutViewController(context, parent), mBcOptionTable(new LayoutOptionTable(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mBcOptionTable);
}

void TwoPaneLayoutViewController::viewDidLoad() {
    CommonLayoutViewController::viewDidLoad();
    mBcOptionTable->setDataSource(this);
    colourTable(*mBcOptionTable);
}

void TwoPaneLayoutViewController::willAppear() {
    CommonLayoutViewController::willAppear();
    if (services::EditionServices* services = scripture().services()) {
        services->layoutSettings().currentDisplayed = model::Constants::layoutTwo;
    }
}

std::string TwoPaneLayoutViewController::headerTitle() const {
    services::EditionServices* services = scripture().services();
    return services != nullptr ? services->texts().layoutTwoPaneText() : std::string();
}

std::string_view TwoPaneLayoutViewController::cellIdentifier() const {
    return model::Constants::twoPaneSettingCellId;
}

PaneEntry TwoPaneLayoutViewController::paneEntry(int row) const {
    services::EditionServices* services = scripture().services();
    if (services == nullptr || row < 0 || row > 1) {
        return noCollection();
    }
    const services::LayoutSettings& settings = services->layoutSettings();
    return row == 0 ? pickedStoredOrDefault(0, settings.lastTwoPane1, 0)
                    : pickedStoredOrDefault(1, settings.lastTwoPane2, 1);
}

} // namespace vellumry::layouts
