#include "app/screens/layouts/CommonLayoutViewController.h"

#include "app/model/BookCollection.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneIds.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/screens/layouts/BCListTableViewController.h"
#include "app/screens/layouts/LayoutRowCells.h"
#include "app/services/EditionServices.h"
#include "app/services/Scripture.h"

#include <QLabel>
#include <QPushButton>

namespace vellumry::layouts {

namespace {
// Between a row's number and its collection's name.
constexpr std::string_view kNumberGap = "    ";
} // namespace

CommonLayoutViewController::CommonLayoutViewController(services::AppContext& context, QWidget* parent)
    : screens::CommonViewController(context, parent) {}

CommonLayoutViewController::~CommonLayoutViewController() = default;

void CommonLayoutViewController::loadViewIfNeeded() {
    if (!mViewLoaded) {
        mViewLoaded = true;
        viewDidLoad();
    }
}

void CommonLayoutViewController::viewDidLoad() {
    mSelections.assign(static_cast<std::size_t>(std::max(numberOfPanes(), 0)), std::string());
}

void CommonLayoutViewController::willAppear() {
    screens::CommonViewController::willAppear();
    loadViewIfNeeded();
}

void CommonLayoutViewController::colourTable(QWidget& table) {
    if (services::EditionServices* services = scripture().services()) {
        const QColor background = services->colors().layoutsTabsBackgroundColor();
        screens::setBackgroundColor(*this, background);
        screens::setBackgroundColor(table, background);
    }
}

std::string CommonLayoutViewController::selection(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < mSelections.size() ? mSelections[static_cast<std::size_t>(row)]
                                                                          : std::string();
}

void CommonLayoutViewController::setSelection(int row, std::string bcId) {
    if (row < 0) {
        return;
    }
    if (static_cast<std::size_t>(row) >= mSelections.size()) {
        mSelections.resize(static_cast<std::size_t>(row) + 1);
    }
    mSelections[static_cast<std::size_t>(row)] = std::move(bcId);
}

QString CommonLayoutViewController::titleForHeader() const {
    return QString::fromStdString(headerTitle());
}

std::unique_ptr<CommonLayoutTableViewCell> CommonLayoutViewController::cellForRow(int row) {
    std::unique_ptr<CommonLayoutTableViewCell> cell = makeLayoutCell(cellIdentifier());
    if (!cell) {
        return nullptr;
    }
    const PaneEntry entry = paneEntry(row);
    std::string text = entry.name;
    if (numberOfPanes() >= 2) {
        text = std::to_string(row + 1) + std::string(kNumberGap) + entry.name;
    }
    QLabel* label = cell->rowLabel();
    if (label != nullptr) {
        label->setText(QString::fromStdString(text));
    }
    // The row's text is its label's: the row is named by it.
    cell->setAccessibleName(QString::fromStdString(text));
    if (services::EditionServices* services = scripture().services()) {
        if (label != nullptr) {
            screens::setTextColor(*label, services->colors().bodyTextColor());
        }
        screens::setBackgroundColor(*cell, services->colors().layoutsTabsBackgroundColor());
    }
    cell->setBcId(entry.id);
    return cell;
}

void CommonLayoutViewController::willDisplayHeader(QLabel& header) {
    if (services::EditionServices* services = scripture().services()) {
        screens::setBackgroundColor(header, services->colors().layoutsTabsBackgroundColor());
        screens::setTextColor(header, services->colors().bodyTextColor());
    }
}

void CommonLayoutViewController::didSelectRow(int row) {
    screens::Navigator* navigator = shownBy();
    if (navigator == nullptr) {
        return;
    }
    std::unique_ptr<screens::Screen> made = navigator->instantiate(screens::SceneIds::bcListViewController);
    auto* list = dynamic_cast<BCListTableViewController*>(made.get());
    if (list == nullptr) {
        return;
    }
    list->setParentVC(this);
    list->setEntryNumber(row);
    // Only the third pane (verse by verse) may show no collection.
    list->setExtraRowNeeded(row > 1);
    if (navigator->traits().current().isCompact()) {
        // No room for a popover: the list covers the window, with a button
        // that closes it without a pick.
        list->setCompactMode(true);
        QString title;
        if (services::EditionServices* services = scripture().services()) {
            title = QString::fromStdString(services->texts().searchCancelButtonText());
        }
        auto* cancel = new QPushButton(title);
        cancel->setFlat(true);
        cancel->setObjectName(QStringLiteral("cancelButton"));
        connect(cancel, &QPushButton::clicked, this, [this] { didDismissPresentedView(); });
        list->setLeftBarButton(cancel);
        navigator->presentModal(std::make_unique<screens::NavigationController>(std::move(made)), *this);
        return;
    }
    const LayoutOptionTable* table = optionTable();
    QWidget* anchor = table != nullptr ? table->cell(row) : nullptr;
    navigator->presentPopover(std::move(made), *this, {anchor, {}, screens::PopoverArrow::Any});
}

void CommonLayoutViewController::didDismissPresentedView() {
    if (screens::Navigator* navigator = shownBy()) {
        navigator->dismiss(*this);
    }
}

void CommonLayoutViewController::selectBookCollection(int row, const std::string& bcId) {
    setSelection(row, bcId);
    if (numberOfPanes() >= 2 && (row == 0 || row == 1)) {
        const int other = row == 0 ? 1 : 0;
        // Against what the other row shows now: picked, stored or default.
        if (std::optional<std::string> replacement = duplicateReplacement(bcId, paneEntry(other).id)) {
            setSelection(other, std::move(*replacement));
        }
    }
    keepThirdRowApart();
    if (LayoutOptionTable* table = optionTable()) {
        table->reloadData();
    }
}

void CommonLayoutViewController::keepThirdRowApart() {
    if (numberOfPanes() < 3) {
        return;
    }
    const std::string third = paneEntry(2).id;
    if (!third.empty() && (third == paneEntry(0).id || third == paneEntry(1).id)) {
        setSelection(2, std::string(kNoCollectionId));
    }
}

std::optional<std::string> CommonLayoutViewController::duplicateReplacement(std::string_view bcId,
                                                                            std::string_view otherBcId) const {
    if (bcId != otherBcId) {
        return std::nullopt;
    }
    const std::optional<PaneEntry> first = editionCollection(0);
    const std::optional<PaneEntry> second = editionCollection(1);
    if (!first || !second) {
        return std::nullopt;
    }
    return bcId == first->id ? second->id : first->id;
}

std::optional<PaneEntry> CommonLayoutViewController::collectionEntry(std::string_view id) const {
    if (id.empty()) {
        return std::nullopt;
    }
    const model::BookCollection* collection = scripture().bookCollection(id);
    if (collection == nullptr) {
        return std::nullopt;
    }
    return PaneEntry{collection->id(), collection->name()};
}

std::optional<PaneEntry> CommonLayoutViewController::editionCollection(std::size_t position) const {
    services::EditionServices* services = scripture().services();
    if (services == nullptr) {
        return std::nullopt;
    }
    const auto& collections = services->bookCollections().bookCollections();
    if (position >= collections.size()) {
        return std::nullopt;
    }
    return collectionEntry(collections[position]->id());
}

PaneEntry CommonLayoutViewController::pickedStoredOrDefault(int row, std::string_view stored,
                                                            std::size_t defaultPosition) const {
    if (std::optional<PaneEntry> picked = collectionEntry(selection(row))) {
        return *picked;
    }
    // A stored id the edition no longer has counts as nothing stored.
    if (std::optional<PaneEntry> kept = collectionEntry(stored)) {
        return *kept;
    }
    if (std::optional<PaneEntry> fallback = editionCollection(defaultPosition)) {
        return *fallback;
    }
    return noCollection();
}

screens::Navigator* CommonLayoutViewController::shownBy() const {
    for (const QWidget* widget = this; widget != nullptr; widget = widget->parentWidget()) {
        if (const auto* screen = qobject_cast<const screens::Screen*>(widget); screen && screen->navigator()) {
            return screen->navigator();
        }
    }
    return nullptr;
}

} // namespace vellumry::layouts
