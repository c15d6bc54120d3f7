#include "app/screens/settings/SettingsViewController.h"

#include "app/model/Constants.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/settings/ReadingScreenLinks.h"
#include "app/screens/settings/SettingDetailViewController.h"
#include "app/screens/settings/SettingTableViewCell.h"
#include "app/screens/settings/SettingsLook.h"
#include "app/services/AppContext.h"
#include "app/services/Scripture.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace vellumry::settings {

namespace {

using model::Constants;

constexpr int kMenuFontSize = 17;
constexpr int kSummaryFontSize = 14;
constexpr int kEstimatedRowHeight = 44;

QFont systemFont(int pointSize) {
    QFont font;
    font.setPointSize(pointSize);
    return font;
}

} // namespace

SettingsViewController::SettingsViewController(services::AppContext& context, QWidget* parent)
    : screens::CommonViewController(context, parent), mMenuFont(systemFont(kMenuFontSize)),
      mSummaryFont(systemFont(kSummaryFontSize)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mTable = new QListWidget(this);
    mTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    mTable->setFrameShape(QFrame::NoFrame);
    layout->addWidget(mTable);
    onRowPicked(*mTable, [this](QListWidgetItem* item) {
        for (std::size_t section = 0; section < mRows.size(); ++section) {
            for (std::size_t row = 0; row < mRows[section].size(); ++row) {
                if (mRows[section][row] == item) {
                    didSelectRow({section, row});
                    return;
                }
            }
        }
    });

    if (services::EditionServices* services = scripture().services()) {
        setNavigationTitle(QString::fromStdString(services->texts().localizedString("Settings_Title")));
        const QColor background = services->colors().viewerBackgroundColor();
        setBackgroundColor(*this, background);
        setBackgroundColor(*mTable, background);
    }
    if (const std::optional<QFont> font = menuFont(scripture(), kMenuFontSize)) {
        mMenuFont = *font;
        mSummaryFont = *font;
        mSummaryFont.setPointSize(kSummaryFontSize);
    }
}

SettingsViewController::~SettingsViewController() = default;

void SettingsViewController::setScriptureView(screens::Screen* readingScreen) {
    mScriptureView = readingScreen;
}

services::Settings& SettingsViewController::settings() const {
    return scripture().settings();
}

QListWidgetItem* SettingsViewController::headerItem(std::size_t section) const {
    return section < mHeaders.size() ? mHeaders[section] : nullptr;
}

QListWidgetItem* SettingsViewController::rowItem(IndexPath indexPath) const {
    if (indexPath.section >= mRows.size() || indexPath.row >= mRows[indexPath.section].size()) {
        return nullptr;
    }
    return mRows[indexPath.section][indexPath.row];
}

SettingTableViewCell* SettingsViewController::cell(IndexPath indexPath) const {
    QListWidgetItem* item = rowItem(indexPath);
    return item ? qobject_cast<SettingTableViewCell*>(mTable->itemWidget(item)) : nullptr;
}

void SettingsViewController::willAppear() {
    screens::CommonViewController::willAppear();
    applyMenuFontToBar(*this, scripture());
    reloadData();
    // A changed interface language shows at once.
    if (services::EditionServices* services = scripture().services()) {
        setNavigationTitle(QString::fromStdString(services->texts().localizedString("Settings_Title")));
    }
}

void SettingsViewController::reloadData() {
    mTable->clear();
    mHeaders.clear();
    mRows.clear();
    services::EditionServices* services = scripture().services();
    if (services == nullptr) {
        return;
    }
    const services::ThemeColors& colors = services->colors();
    const QColor background = colors.viewerBackgroundColor();
    services::Settings& model = settings();
    for (std::size_t section = 0; section < model.numberOfCategories(); ++section) {
        auto* header = new QListWidgetItem(QString::fromStdString(model.categoryTitle(section)), mTable);
        header->setFlags(Qt::NoItemFlags);
        header->setFont(mMenuFont);
        header->setBackground(background);
        header->setForeground(colors.replaceColorVars(Constants::titlesColorKey));
        mHeaders.push_back(header);

        std::vector<QListWidgetItem*>& rows = mRows.emplace_back();
        for (std::size_t row = 0; row < model.numberOfSettings(section); ++row) {
            auto* item = new QListWidgetItem(mTable);
            auto* rowCell = new SettingTableViewCell(true);
            fillCell(*rowCell, model.setting(section, row));
            setBackgroundColor(*rowCell, background);
            item->setSizeHint(rowCell->sizeHint().expandedTo(QSize(0, kEstimatedRowHeight)));
            mTable->setItemWidget(item, rowCell);
            rows.push_back(item);
        }
    }
}

void SettingsViewController::fillCell(SettingTableViewCell& cell, const services::Setting& setting) const {
    const services::ThemeColors& colors = scripture().services()->colors();
    cell.titleLabel().setText(QString::fromStdString(setting.getTitle()));
    cell.titleLabel().setFont(mMenuFont);
    // The row's colour reaches its check mark and disclosure sign too.
    setTextColor(cell, colors.replaceColorVars(Constants::settingsTitleColorKey));
    setTextColor(cell.titleLabel(), colors.replaceColorVars(Constants::settingsTitleColorKey));
    QLabel& summary = *cell.summaryLabel();
    setTextColor(summary, colors.replaceColorVars(Constants::settingsSummaryColorKey));
    summary.setFont(mSummaryFont);
    if (setting.getType() == Constants::settingTypeCheckbox) {
        summary.setText(QString::fromStdString(setting.getSummary().value_or("")));
        setAccessory(cell, setting.boolValue());
    } else {
        summary.setText(QString::fromStdString(setting.currentEntry()));
        cell.setAccessory(SettingTableViewCell::Accessory::DisclosureIndicator);
    }
    // An empty summary takes no line.
    summary.setVisible(!summary.text().isEmpty());
}

void SettingsViewController::setAccessory(SettingTableViewCell& cell, bool checked) {
    cell.setAccessory(checked ? SettingTableViewCell::Accessory::Checkmark : SettingTableViewCell::Accessory::None);
}

void SettingsViewController::didSelectRow(IndexPath indexPath) {
    SettingTableViewCell* rowCell = cell(indexPath);
    if (rowCell == nullptr) {
        return;
    }
    services::Setting& setting = settings().setting(indexPath.section, indexPath.row);
    if (setting.getType() == Constants::settingTypeCheckbox) {
        setting.setBoolValue(!setting.boolValue());
        setAccessory(*rowCell, setting.boolValue());
        mTable->clearSelection();
        return;
    }
    mTable->setCurrentItem(rowItem(indexPath));
    mSelectedIndexPath = indexPath;
    if (screens::Navigator* shown = navigator()) {
        shown->performSegue(Constants::settingDetailSegue, *this);
    }
}

void SettingsViewController::prepare(screens::Segue& segue) {
    if (segue.identifier != Constants::settingDetailSegue || segue.destination == nullptr) {
        return;
    }
    if (auto* detail = dynamic_cast<SettingDetailViewController*>(segue.destination)) {
        detail->setSettingIndexPath(mSelectedIndexPath);
    }
}

void SettingsViewController::willDisappear() {
    screens::CommonViewController::willDisappear();
    // Only going back counts; a detail screen pushed over this one does not.
    if (isMovingFromParent()) {
        refreshAfterLeaving();
    }
}

void SettingsViewController::refreshAfterLeaving() {
    scripture().applyKeepScreenOn(context().idleInhibitor());
    scripture().createDisplayWriter();
    auto* reading = screens::requestsOf<SettingsReturnTarget>(mScriptureView.data());
    if (reading == nullptr) {
        return;
    }
    // The page built afresh opens where the reader was.
    reading->keepPlace();
    reading->setForceReload(true);
    // Read before the book is made current again, which may move the chapter.
    const int chapter = reading->chapterNumber();
    // The book made current again shows no other chapter on the way.
    reading->setInitialChapter(false);
    reading->setBookNumber(reading->bookNumber());
    reading->setChapterNumber(chapter);
    reading->applyLayoutDirection();
}

} // namespace vellumry::settings
