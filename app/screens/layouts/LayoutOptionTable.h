#pragma once

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace vellumry::layouts {

class CommonLayoutTableViewCell;

// What fills a layout screen's table and hears its taps.
class LayoutTableDataSource {
public:
    virtual ~LayoutTableDataSource();

    virtual int numberOfRows() const = 0;
    virtual QString titleForHeader() const = 0;
    // The cell of the row, filled; nullptr leaves the row out.
    virtual std::unique_ptr<CommonLayoutTableViewCell> cellForRow(int row) = 0;
    virtual int heightForRow(int row) const = 0;
    virtual void willDisplayHeader(QLabel& header) = 0;
    virtual void didSelectRow(int row) = 0;
};

// A table of one section: a header and one row cell per row, each asked of
// the data source afresh on every reload.
class LayoutOptionTable final : public QWidget {
    Q_OBJECT
public:
    explicit LayoutOptionTable(QWidget* parent = nullptr);
    ~LayoutOptionTable() override;
    Q_DISABLE_COPY_MOVE(LayoutOptionTable)

    // Not owned; the table reloads from it at once. nullptr empties it.
    void setDataSource(LayoutTableDataSource* dataSource);
    LayoutTableDataSource* dataSource() const { return mDataSource; }
    void reloadData();

    QLabel* header() const { return mHeader; }
    int rowCount() const { return static_cast<int>(mCells.size()); }
    // nullptr outside the rows.
    CommonLayoutTableViewCell* cell(int row) const;

private:
    LayoutTableDataSource* mDataSource = nullptr;
    QLabel* mHeader = nullptr;
    QVBoxLayout* mRows = nullptr;
    std::vector<CommonLayoutTableViewCell*> mCells;
};

} // namespace vellumry::layouts
