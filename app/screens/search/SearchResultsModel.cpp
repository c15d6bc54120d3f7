/*
 * Keeps the search results as one flat, sorted list of header and result entries, and draws and
 * measures them for the view. The model stores places only; texts, colours and heights are asked
 * of the screen whenever a row is read or drawn. New entries are filed by section and row, so they
 * land in book order whatever order the books arrive in. The delegate fetches entries directly
 * from the model and pushes each result through one shared cell, refilled before every use.
 */
#include "app/screens/search/SearchResultsModel.h"

#include "app/screens/search/SearchResultsViewController.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>

namespace vellumry::search {

SearchResultsModel::SearchResultsModel(SearchResultsViewController& screen, QObject* parent)
    : QAbstractListModel(parent), mScreen(screen) {}

int SearchResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(mEntries.size());
}

QVariant SearchResultsModel::data(const QModelIndex& index, int role) const {
    const Entry* entry = entryAt(index.row());
    if (entry == nullptr || role != Qt::DisplayRole) {
        return {};
    }
    if (entry->header) {
        return QString::fromStdString(mScreen.titleForHeaderInSection(entry->path.section));
    }
    return mScreen.referenceForRow(entry->path).value_or(QString());
}

void SearchResultsModel::reset() {
    beginResetModel();
    mEntries.clear();
    endResetModel();
}

void SearchResultsModel::insertEntry(const Entry& entry) {
    // A header's key has row -1, so it sorts just before its section's row 0. With keys (1,-1),
    // (1,0), (4,-1), (4,0), a new (1,1) gets list row 2, ahead of book 4's header.
    const auto at = std::ranges::lower_bound(mEntries, entry.key(), {}, &Entry::key);
    const int row = static_cast<int>(at - mEntries.begin());
    beginInsertRows({}, row, row);
    mEntries.insert(at, entry);
    endInsertRows();
}

void SearchResultsModel::insertResult(const IndexPath& path) {
    // Row 0 brings the header, so a section's first result must be inserted as row 0 or the
    // section stays without one.
    if (path.row == 0) {
        insertEntry({path, true});
    }
    insertEntry({path, false});
}

void SearchResultsModel::insertNoMatchesRow() {
    insertEntry({{0, 0}, false});
}

const SearchResultsModel::Entry* SearchResultsModel::entryAt(int row) const {
    return row >= 0 && row < static_cast<int>(mEntries.size()) ? &mEntries[static_cast<std::size_t>(row)] : nullptr;
}

std::optional<IndexPath> SearchResultsModel::pathAt(int row) const {
    const Entry* entry = entryAt(row);
    if (entry == nullptr || entry->header) {
        return std::nullopt;
    }
    return entry->path;
}

int SearchResultsModel::rowOf(const IndexPath& path) const {
    const Entry key{path, false};
    // The bound is only the first key not below the one sought, so equality is checked: in a list
    // of (1,-1), (1,0), (4,-1), place {2,0} lands on (4,-1) and gives -1.
    const auto at = std::ranges::lower_bound(mEntries, key.key(), {}, &Entry::key);
    return at != mEntries.end() && at->key() == key.key() ? static_cast<int>(at - mEntries.begin()) : -1;
}

SearchResultDelegate::SearchResultDelegate(SearchResultsViewController& screen, QTreeView& view,
                                           services::Scripture& scripture)
    : QStyledItemDelegate(&view), mScreen(screen), mView(view), mCell(scripture, screen.fontInk()) {}

SearchTableViewCell& SearchResultDelegate::cellFor(const IndexPath& path) const {
    mCell.setReference(mScreen.referenceForRow(path));
    // The no-matches row has no result behind it, so it gets an empty text instead of a lookup.
    mCell.setHtml(mScreen.isNoMatchesRow(path) ? AttributedText{} : mScreen.attributedText(path));
    return mCell;
}

void SearchResultDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    // The cast is unchecked: the view must hold this model itself, not a proxy over it.
    const auto* model = static_cast<const SearchResultsModel*>(index.model());
    const SearchResultsModel::Entry* entry = model->entryAt(index.row());
    if (entry == nullptr) {
        return;
    }
    if (entry->header) {
        painter->save();
        painter->fillRect(option.rect, mScreen.headerBackgroundColor());
        painter->setPen(mScreen.headerTextColor());
        painter->setFont(mScreen.headerTextFont(entry->path.section).value_or(QApplication::font()));
        painter->drawText(option.rect.adjusted(SearchTableViewCell::kMargin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          QString::fromStdString(mScreen.titleForHeaderInSection(entry->path.section)));
        painter->restore();
        return;
    }
    cellFor(entry->path).paint(*painter, option.rect);
}

QSize SearchResultDelegate::sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& index) const {
    const auto* model = static_cast<const SearchResultsModel*>(index.model());
    const SearchResultsModel::Entry* entry = model->entryAt(index.row());
    // Result heights depend on the width, so the viewport's current width is used for measuring.
    const int width = mView.viewport()->width();
    if (entry == nullptr) {
        return {width, 0};
    }
    if (entry->header) {
        return {width, mScreen.heightForHeaderInSection(entry->path.section)};
    }
    return {width, cellFor(entry->path).heightForWidth(width)};
}

} // namespace vellumry::search
