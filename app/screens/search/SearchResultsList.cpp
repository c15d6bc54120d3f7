// The results screen's list side: what each section and row of the result
// list shows, the formatted text of a result, and the book index column.

#include "app/model/BookCollection.h"
#include "app/screens/search/MarkedContext.h"
#include "app/screens/search/SearchResultsModel.h"
#include "app/screens/search/SearchResultsViewController.h"
#include "app/services/ColorContrast.h"
#include "app/services/EditionServices.h"
#include "app/services/FontManager.h"
#include "app/services/ProgramFigures.h"
#include "app/services/ReadableListText.h"
#include "app/services/Scripture.h"
#include "app/services/ThemeColors.h"
#include "platform/scripture/AISSearchTaskIOS.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QTreeView>

#include <algorithm>

namespace vellumry::search {

bool SearchResultsViewController::isNoMatchesRow(const IndexPath& path) const {
    return path == IndexPath{0, 0} && !mResultFound;
}

int64_t SearchResultsViewController::numberOfRowsInSection(int64_t section) const {
    if (section == 0 && mSearchComplete && !mResultFound) {
        return 1;
    }
    return mSearchInfo.resultCount(section);
}

std::string SearchResultsViewController::titleForHeaderInSection(int64_t section) const {
    const AISSearchResultIOS* first = mSearchInfo.result({section, 0});
    return first != nullptr ? first->getBookName() : std::string();
}

int SearchResultsViewController::heightForHeaderInSection(int64_t section) const {
    if (mSearchInfo.result({section, 0}) == nullptr) {
        return 0;
    }
    const std::optional<QFont> font = headerTextFont(section);
    return font ? QFontMetrics(*font).lineSpacing() : kDefaultHeaderHeight;
}

std::optional<QFont> SearchResultsViewController::headerTextFont(int64_t section) const {
    if (!mHeaderTextFont) {
        return std::nullopt;
    }
    QFont program = QApplication::font();
    program.setPointSize(kHeaderFontSize);
    return mInk.fontThatDraws(*mHeaderTextFont, program, QString::fromStdString(titleForHeaderInSection(section)));
}

std::optional<QString> SearchResultsViewController::referenceForRow(const IndexPath& path) const {
    services::EditionServices* services = scripture().services();
    if (isNoMatchesRow(path)) {
        return services != nullptr ? QString::fromStdString(services->texts().searchNoMatchesFoundText()) : QString();
    }
    const AISSearchResultIOS* result = mSearchInfo.result(path);
    model::BookCollection* collection = scripture().currentBookCollection();
    ALSBookCollection* core = collection != nullptr ? collection->alsBookCollection() : nullptr;
    if (result == nullptr || core == nullptr || !result->getReference()) {
        return QString();
    }
    return QString::fromStdString(AISSearchTaskIOS::getReferenceTitle(*result->getReference(), *core));
}

const AttributedText& SearchResultsViewController::attributedText(const IndexPath& path) {
    if (const auto cached = mStrings.find(path); cached != mStrings.end()) {
        return cached->second;
    }
    const AISSearchResultIOS* result = mSearchInfo.result(path);
    const Utf16MarkedText marked = toUtf16(parseMarkedContext(result != nullptr ? result->getContext() : ""));

    services::EditionServices* services = scripture().services();
    model::BookCollection* collection = scripture().currentBookCollection();
    const std::string contextFont =
        services != nullptr ? services->fontManager().searchResultsContextFontName(collection) : "";
    const std::string matchFont =
        services != nullptr ? services->fontManager().searchResultsReferenceFontName(collection) : "";
    QFont normal = QApplication::font();
    normal.setPointSize(kContextFontSize);
    QFont bold = normal;
    bold.setBold(true);

    // The edition's fonts only where they draw the text they are for.
    QString matches;
    for (const Utf16MarkedText::Range& range : marked.marks) {
        matches += marked.text.mid(range.start, range.length);
    }
    const std::optional<QFont> editionNormal = styleFont(contextFont, kContextFontSize);
    const std::optional<QFont> editionMatch = styleFont(matchFont, kContextFontSize);

    AttributedText text;
    text.text = marked.text;
    text.font = editionNormal ? mInk.fontThatDraws(*editionNormal, normal, marked.text) : normal;
    if (services != nullptr) {
        const services::ThemeColors& colors = services->colors();
        text.color = services::listTextColor(colors.searchInfoPanelTextColor(), colors.viewerBackgroundColor(),
                                             services::preferredListTextColor(colors));
    } else {
        text.color = Qt::black;
    }
    QTextCharFormat match;
    match.setFont(editionMatch ? mInk.fontThatDraws(*editionMatch, bold, matches) : bold);
    match.setFontUnderline(true);
    for (const Utf16MarkedText::Range& range : marked.marks) {
        text.formats.append(QTextLayout::FormatRange{range.start, range.length, match});
    }
    // Over the matches' fonts: the figures are the program's.
    text.formats.append(services::programFigureFormats(marked.text));
    return mStrings.emplace(path, std::move(text)).first->second;
}

int SearchResultsViewController::listRowOf(const IndexPath& path) const {
    return mModel->rowOf(path);
}

std::string SearchResultsViewController::indexTitle(int64_t entry) const {
    if (entry < 0 || entry >= mSearchInfo.indexEntryCount()) {
        return {};
    }
    const int64_t position = mSearchInfo.indexEntry(entry).first;
    return position >= 0 && position < static_cast<int64_t>(mTitles.size()) ? mTitles[static_cast<std::size_t>(position)]
                                                                             : std::string();
}

void SearchResultsViewController::appendIndexRow(int64_t /*section*/) {
    const int64_t entry = mSearchInfo.indexEntryCount() - 1;
    SearchIndexCell cell(scripture(), mInk);
    cell.setTitle(QString::fromStdString(indexTitle(entry)));
    auto* item = new QListWidgetItem(cell.labelText());
    item->setFont(cell.labelFont());
    item->setForeground(cell.labelColor());
    item->setBackground(cell.backgroundColor());
    item->setSizeHint(QSize(0, kIndexRowHeight));
    mSearchTableIndex->addItem(item);
}

void SearchResultsViewController::didSelectIndexRow(int64_t entry) {
    if (entry < 0 || entry >= mSearchInfo.indexEntryCount()) {
        return;
    }
    const int64_t section = mSearchInfo.indexEntry(entry).first;
    // The section's header stands just above its first result.
    const int row = listRowOf({section, 0});
    if (row >= 0) {
        mSearchTableView->scrollTo(mModel->index(std::max(row - 1, 0), 0), QAbstractItemView::PositionAtTop);
    }
}

int SearchResultsViewController::indexColumnWidth() {
    const int64_t count = mSearchInfo.indexEntryCount();
    SearchIndexCell cell(scripture(), mInk);
    int widest = 0;
    for (int64_t entry = 0; entry < count; ++entry) {
        const auto place = static_cast<std::size_t>(entry);
        if (place >= mSearchIndexWidths.size()) {
            cell.setTitle(QString::fromStdString(indexTitle(entry)));
            mSearchIndexWidths.push_back(QFontMetrics(cell.labelFont()).horizontalAdvance(cell.labelText()));
        }
        widest = std::max(widest, mSearchIndexWidths[place]);
    }
    return widest;
}

void SearchResultsViewController::updateIndexColumn() {
    const int64_t count = mSearchInfo.indexEntryCount();
    if (mSearchTableIndex->isHidden() && count >= 1) {
        mSearchTableIndex->show();
    }
    const int width = indexColumnWidth();
    int height = kIndexRowHeight * static_cast<int>(count) + 6;
    if (this->height() < height + 20) {
        height = this->height() - 20;
    }
    // The list's own frame and margins come on top of the titles' width.
    const int margins = 2 * mSearchTableIndex->frameWidth() + 8;
    mSearchTableIndex->setFixedSize(width + 1 + margins, std::max(height, 0));
}

} // namespace vellumry::search
