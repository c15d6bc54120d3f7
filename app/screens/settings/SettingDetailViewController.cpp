#include "app/screens/settings/SettingDetailViewController.h"

#include "app/model/Constants.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/settings/SettingTableViewCell.h"
#include "app/screens/settings/SettingsLook.h"
#include "app/services/Scripture.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace vellumry::settings {

namespace {

constexpr int kRowHeight = 40;
constexpr int kMenuFontSize = 17;

} // namespace

SettingDetailViewController::SettingDetailViewController(services::AppContext& context, QWidget* parent)
    : screens::CommonViewController(context, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mTable = new QListWidget(this);
    mTable->setFrameShape(QFrame::NoFrame);
    layout->addWidget(mTable);
    onRowPicked(*mTable, [this](QListWidgetItem* item) { didSelectRow(static_cast<std::size_t>(mTable->row(item))); });
}

SettingDetailViewController::~SettingDetailViewController() = default;

void SettingDetailViewController::willAppear() {
    if (!mLoaded) {
        mLoaded = true;
        viewDidLoad();
    }
    screens::CommonViewController::willAppear();
    applyMenuFontToBar(*this, scripture());
}

void SettingDetailViewController::viewDidLoad() {
    services::Settings& settings = scripture().settings();
    if (mSettingIndexPath && mSettingIndexPath->section < settings.numberOfCategories() &&
        mSettingIndexPath->row < settings.numberOfSettings(mSettingIndexPath->section)) {
        mCellSetting = &settings.setting(mSettingIndexPath->section, mSettingIndexPath->row);
    }
    if (mCellSetting != nullptr) {
        setNavigationTitle(QString::fromStdString(mCellSetting->getTitle()));
    }
    if (services::EditionServices* services = scripture().services()) {
        const QColor background = services->colors().viewerBackgroundColor();
        setBackgroundColor(*this, background);
        setBackgroundColor(*mTable, background);
    }
    mMenuFont = menuFont(scripture(), kMenuFontSize);
    reloadData();
}

void SettingDetailViewController::reloadData() {
    mTable->clear();
    mCellValues.clear();
    services::EditionServices* services = scripture().services();
    if (mCellSetting == nullptr || services == nullptr) {
        return;
    }
    const QColor background = services->colors().viewerBackgroundColor();
    const QColor titleColor = services->colors().replaceColorVars(model::Constants::settingsTitleColorKey);
    const std::string current = mCellSetting->currentValue();
    for (std::size_t row = 0; row < mCellSetting->numberOfEntries(); ++row) {
        auto [text, value] = mCellSetting->entryAndValue(row);
        auto* item = new QListWidgetItem(mTable);
        item->setSizeHint(QSize(0, kRowHeight));
        auto* rowCell = new SettingTableViewCell(false);
        setBackgroundColor(*rowCell, background);
        rowCell->titleLabel().setText(QString::fromStdString(text));
        // The row's colour reaches its check mark too.
        setTextColor(*rowCell, titleColor);
        setTextColor(rowCell->titleLabel(), titleColor);
        if (mMenuFont) {
            rowCell->titleLabel().setFont(*mMenuFont);
        }
        rowCell->setAccessory(current == value ? SettingTableViewCell::Accessory::Checkmark
                                               : SettingTableViewCell::Accessory::None);
        mTable->setItemWidget(item, rowCell);
        mCellValues.push_back(std::move(value));
    }
}

SettingTableViewCell* SettingDetailViewController::cell(std::size_t row) const {
    QListWidgetItem* item = mTable->item(static_cast<int>(row));
    return item ? qobject_cast<SettingTableViewCell*>(mTable->itemWidget(item)) : nullptr;
}

void SettingDetailViewController::didSelectRow(std::size_t row) {
    if (mCellSetting == nullptr || row >= mCellValues.size()) {
        return;
    }
    mCellSetting->setValue(mCellValues[row], false);
    if (screens::Navigator* shown = navigator()) {
        shown->pop(*this);
    } else if (screens::NavigationController* navigation = navigationController()) {
        navigation->pop();
    }
}

} // namespace vellumry::settings
