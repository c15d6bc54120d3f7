#pragma once

#include "app/screens/search/SearchCells.h"
#include "app/screens/search/SearchInfo.h"

#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include <optional>
#include <vector>

class QTreeView;

namespace vellumry::services {
class Scripture;
}

namespace vellumry::search {

class SearchResultsViewController;

// The result list as the list view shows it: one row per section header
// of a book with results, one per result below its header, in book order,
// and the no-matches row. Rows only ever come in; the screen answers
// what each shows.
class SearchResultsModel final : public QAbstractListModel {
    Q_OBJECT
public:
    SearchResultsModel(SearchResultsViewController& screen, QObject* parent);

    struct Entry {
        IndexPath path;
        bool header = false;
        auto key() const { return std::pair(path.section, header ? -1 : path.row); }
    };

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void reset();
    // The result's row, and its section's header with the section's first result.
    void insertResult(const IndexPath& path);
    void insertNoMatchesRow();

    const Entry* entryAt(int row) const;
    // The place of the result in that list row; none for a header.
    std::optional<IndexPath> pathAt(int row) const;
    int rowOf(const IndexPath& path) const;

private:
    void insertEntry(const Entry& entry);

    SearchResultsViewController& mScreen;
    std::vector<Entry> mEntries;
};

// Draws the list's rows: headers in the header colours and font, results
// through one reused result cell.
class SearchResultDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    SearchResultDelegate(SearchResultsViewController& screen, QTreeView& view, services::Scripture& scripture);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Fills the cell for the row, reference first.
    SearchTableViewCell& cellFor(const IndexPath& path) const;

    SearchResultsViewController& mScreen;
    QTreeView& mView;
    mutable SearchTableViewCell mCell;
};

} // namespace vellumry::search
