#pragma once

#include "app/screens/framework/CommonViewController.h"

#include <QPointer>

#include <string>
#include <vector>

class QListWidget;

namespace vellumry::search {

class SearchSelectViewController;

// The small list of search ranges: the whole edition, the Old Testament and
// the New Testament of the current book collection. A tapped row hands its
// name to the entry screen, keeps its group key ("", "OT", "NT") for the
// run and closes the popover. The search itself does not use the range.
class SearchRangeViewController final : public screens::CommonViewController {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 44;

    explicit SearchRangeViewController(services::AppContext& context, QWidget* parent = nullptr);
    ~SearchRangeViewController() override;
    Q_DISABLE_COPY_MOVE(SearchRangeViewController)

    void setSearchSelectController(SearchSelectViewController* controller) { mSearchSelectController = controller; }

    const std::vector<std::string>& tableData() const { return mTableData; }
    const std::vector<std::string>& searchGroups() const { return mSearchGroups; }
    QListWidget* tableView() const { return mTableView; }

    void didSelectRow(int row);

private:
    std::vector<std::string> mSearchGroups;
    QPointer<SearchSelectViewController> mSearchSelectController;
    std::vector<std::string> mTableData;
    QListWidget* mTableView = nullptr;
};

} // namespace vellumry::search
