#pragma once

#include "app/screens/framework/CommonViewController.h"
#include "app/screens/settings/IndexPath.h"

#include <QFont>
#include <QPointer>

#include <optional>
#include <vector>

class QListWidget;
class QListWidgetItem;

namespace vellumry::services {
class Setting;
class Settings;
} // namespace vellumry::services

namespace vellumry::settings {

class SettingTableViewCell;

// Lists every setting the edition offers, a section per category. Clicking
// a check-box row switches it in place; any other row opens the setting
// detail screen. Every change is stored and applied by the settings model at
// once; going back to the reading screen re-applies what cannot take effect
// by itself (keep-screen-on, a fresh display writer, the page of the same
// book and chapter built afresh, the layout direction).
class SettingsViewController final : public screens::CommonViewController {
    Q_OBJECT
public:
    explicit SettingsViewController(services::AppContext& context, QWidget* parent = nullptr);
    ~SettingsViewController() override;

    // The reading screen to refresh on leaving; it is asked for its
    // SettingsReturnTarget side, and forgotten when it goes.
    void setScriptureView(screens::Screen* readingScreen);
    screens::Screen* scriptureView() const { return mScriptureView; }

    const std::optional<IndexPath>& selectedIndexPath() const { return mSelectedIndexPath; }
    QListWidget& settingsTable() { return *mTable; }
    // What the table shows: its sections with their header texts, and the
    // row of a setting (nullptr outside the table).
    std::size_t numberOfSections() const { return mRows.size(); }
    QListWidgetItem* headerItem(std::size_t section) const;
    QListWidgetItem* rowItem(IndexPath indexPath) const;
    SettingTableViewCell* cell(IndexPath indexPath) const;

    // The reader picked the row.
    void didSelectRow(IndexPath indexPath);

    void prepare(screens::Segue& segue) override;

protected:
    void willAppear() override;
    void willDisappear() override;

private:
    services::Settings& settings() const;
    void reloadData();
    void fillCell(SettingTableViewCell& cell, const services::Setting& setting) const;
    static void setAccessory(SettingTableViewCell& cell, bool checked);
    // Re-applies what the settings changed, once the reader went back.
    void refreshAfterLeaving();

    QListWidget* mTable = nullptr;
    QPointer<screens::Screen> mScriptureView;
    std::optional<IndexPath> mSelectedIndexPath;
    QFont mMenuFont;
    QFont mSummaryFont;
    std::vector<QListWidgetItem*> mHeaders;
    std::vector<std::vector<QListWidgetItem*>> mRows;
};

} // namespace vellumry::settings
