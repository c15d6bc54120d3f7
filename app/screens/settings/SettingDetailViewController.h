#pragma once

#include "app/screens/framework/CommonViewController.h"
#include "app/screens/settings/IndexPath.h"

#include <QFont>

#include <optional>
#include <string>
#include <vector>

class QListWidget;

namespace vellumry::services {
class Setting;
}

namespace vellumry::settings {

class SettingTableViewCell;

// The choices of one list setting, with a check mark on the one in force.
// Clicking a choice stores and applies it and closes the screen; going back
// without a click stores nothing.
class SettingDetailViewController final : public screens::CommonViewController {
    Q_OBJECT
public:
    explicit SettingDetailViewController(services::AppContext& context, QWidget* parent = nullptr);
    ~SettingDetailViewController() override;

    // Before the screen first shows, the caller names the setting by its
    // place in the settings model, or gives the setting itself.
    void setSettingIndexPath(std::optional<IndexPath> indexPath) { mSettingIndexPath = indexPath; }
    const std::optional<IndexPath>& settingIndexPath() const { return mSettingIndexPath; }
    void setCellSetting(services::Setting* setting) { mCellSetting = setting; }
    services::Setting* cellSetting() const { return mCellSetting; }

    QListWidget& tableView() { return *mTable; }
    // The row of choice `row`; nullptr outside the list.
    SettingTableViewCell* cell(std::size_t row) const;
    // The stored value that the row of choice `row` carries.
    const std::string& cellValue(std::size_t row) const { return mCellValues.at(row); }

    // The reader picked the choice.
    void didSelectRow(std::size_t row);

protected:
    void willAppear() override;

private:
    // Builds the list once the caller has said which setting it shows.
    void viewDidLoad();
    void reloadData();

    std::optional<IndexPath> mSettingIndexPath;
    services::Setting* mCellSetting = nullptr;
    std::optional<QFont> mMenuFont;
    QListWidget* mTable = nullptr;
    std::vector<std::string> mCellValues;
    bool mLoaded = false;
};

} // namespace vellumry::settings
