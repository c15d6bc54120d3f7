#include "app/screens/layouts/VerseByVerseLayoutViewController.h"

#include "app/model/Constants.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"

#include <QVBoxLayout>

#include <algorithm>

namespace vellumry::layouts {

VerseByVerseLayoutViewController::VerseByVerseLayoutViewController(services::AppContext& context, QWidget* parent)
    : CommonLayoutViewController(context, parent), mBcOptionTable(new LayoutOptionTable(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mBcOptionTable);
}

void VerseByVerseLayoutViewController::viewDidLoad() {
    CommonLayoutViewController::viewDidLoad();
    mBcOptionTable->setDataSource(this);
    colourTable(*mBcOptionTable);
}

void VerseByVerseLayoutViewController::willAppear() {
    CommonLayoutViewController::willAppear();
    if (services::EditionServices* services = scripture().services()) {
        services->layoutSettings().currentDisplayed = model::Constants::layoutVerseByVerse;
    }
}

int VerseByVerseLayoutViewController::numberOfRows() const {
    services::EditionServices* services = scripture().services();
    const std::size_t collections = services != nullptr ? services->bookCollections().bookCollections().size() : 0;
    return static_cast<int>(std::min<std::size_t>(collections, 3));
}

std::string VerseByVerseLayoutViewController::headerTitle() const {
    services::EditionServices* services = scripture().services();
    return services != nullptr ? services->texts().layoutInterlinearText() : std::string();
}

std::string_view VerseByVerseLayoutViewController::cellIdentifier() const {
    return model::Constants::verseByVerseSettingCellId;
}

PaneEntry VerseByVerseLayoutViewController::paneEntry(int row) const {
    services::EditionServices* services = scripture().services();
    if (services == nullptr || row < 0 || row > 2 || selection(row) == kNoCollectionId) {
        return noCollection();
    }
    const services::LayoutSettings& settings = services->layoutSettings();
    if (row == 0) {
        return pickedStoredOrDefault(0, settings.lastVerseByVerse1, 0);
    }
    if (row == 1) {
        return pickedStoredOrDefault(1, settings.lastVerseByVerse2, 1);
    }
    // The third pane has no default: without a pick or a stored collection
    // there is none.
    if (std::optional<PaneEntry> picked = collectionEntry(selection(2))) {
        return *picked;
    }
    return collectionEntry(settings.lastVerseByVerse3).value_or(noCollection());
}

} // namespace vellumry::layouts
