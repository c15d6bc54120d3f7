#pragma once

#include "app/screens/framework/CommonViewController.h"
#include "app/screens/layouts/CommonLayoutViewController.h"

#include <QPointer>

#include <vector>

class QVBoxLayout;

namespace vellumry::layouts {

class BCListTableViewCell;

// The list of the edition's book collections that a layout screen opens
// next to a pane row: one row per collection, by name, in the app
// definition's order, after a row of no collection ("----------", id "-")
// when the opener asks for one. A pick hands the row's id to the opener for
// its pane and closes the list.
class BCListTableViewController final : public screens::CommonViewController {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 44;
    static constexpr int kPreferredWidth = 320;

    explicit BCListTableViewController(services::AppContext& context, QWidget* parent = nullptr);
    ~BCListTableViewController() override;
    Q_DISABLE_COPY_MOVE(BCListTableViewController)

    // Set by the opener before the list shows.
    bool extraRowNeeded() const { return mExtraRowNeeded; }
    void setExtraRowNeeded(bool needed);
    int entryNumber() const { return mEntryNumber; }
    void setEntryNumber(int entryNumber) { mEntryNumber = entryNumber; }
    CommonLayoutViewController* parentVC() const { return mParentVC; }
    void setParentVC(CommonLayoutViewController* parentVC) { mParentVC = parentVC; }

    int rowCount() const { return static_cast<int>(mCells.size()); }
    // nullptr outside the rows.
    BCListTableViewCell* cell(int row) const;
    // The pick of a row: its id to the opener (when it is still there), then
    // the list closes.
    void rowSelected(int row);

protected:
    void willAppear() override;

private:
    void reloadRows();

    bool mExtraRowNeeded = false;
    int mEntryNumber = 0;
    QPointer<CommonLayoutViewController> mParentVC;
    QVBoxLayout* mRows = nullptr;
    std::vector<BCListTableViewCell*> mCells;
};

} // namespace vellumry::layouts
