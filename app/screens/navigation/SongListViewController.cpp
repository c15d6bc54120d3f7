/*
 * Lists the songs of the current book by number or by title and hands the number of a chosen song
 * to the delegate. loadViewIfNeeded builds the widgets on its first call; until then the widget
 * pointers are null, which the methods that can be called early check for. mSongList holds the
 * songs in the order shown: songListValueChanged replaces it when the selector is clicked, and
 * reloadData makes the rows from it. Cell fonts are read once during loading, while colours are
 * read again whenever the styles are applied and the rows rebuilt.
 */
#include "app/screens/navigation/SongListViewController.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/screens/navigation/SongBookIndexDelegate.h"
#include "app/screens/navigation/SongListTableViewCell.h"
#include "app/services/EditionServices.h"
#include "app/services/FontManager.h"
#include "app/services/InterfaceTexts.h"
#include "app/services/Scripture.h"
#include "app/services/ThemeColors.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vellumry::navigation {

namespace {

// These values are both the positions of the selector's buttons and their ids in the button group,
// so checkedId() can be compared with them directly.
constexpr int kByNumber = 0;
constexpr int kByTitle = 1;
constexpr int kDefaultTitleSize = 20;
constexpr int kDefaultNumberSize = 22;
constexpr int kSegmentFontSize = 15;

} // namespace

SongListViewController::SongListViewController(services::AppContext& context, QWidget* parent)
    : screens::CommonViewController(context, parent) {}

SongListViewController::~SongListViewController() = default;

void SongListViewController::loadViewIfNeeded() {
    if (!mViewLoaded) {
        // Set before the call, so that a nested call during viewDidLoad cannot build the widgets a
        // second time.
        mViewLoaded = true;
        viewDidLoad();
    }
}

void SongListViewController::viewDidLoad() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The bar with the two-segment selector, segment 0 chosen at start.
    mSwitchContainerView = new QWidget(this);
    mSwitchContainerView->setAttribute(Qt::WA_StyledBackground);
    auto* bar = new QHBoxLayout(mSwitchContainerView);
    bar->setContentsMargins(8, 6, 8, 6);
    bar->setSpacing(0);
    mTitleNumberOrderSelector = new QButtonGroup(this);
    // Being exclusive, the group keeps one button checked once the first has been chosen, and
    // clicking the checked button does not clear it.
    mTitleNumberOrderSelector->setExclusive(true);
    for (const int segment : {kByNumber, kByTitle}) {
        auto* button = new QPushButton(mSwitchContainerView);
        button->setCheckable(true);
        button->setFlat(true);
        button->setAutoFillBackground(true);
        bar->addWidget(button, 1);
        mTitleNumberOrderSelector->addButton(button, segment);
    }
    // setChecked does not emit idClicked, so this choice loads no songs by itself; the first list
    // is fetched further down.
    mTitleNumberOrderSelector->button(kByNumber)->setChecked(true);
    connect(mTitleNumberOrderSelector, &QButtonGroup::idClicked, this, [this] { songListValueChanged(); });
    layout->addWidget(mSwitchContainerView);

    mSongListTable = new QListWidget(this);
    mSongListTable->setObjectName(QStringLiteral("songListTable"));
    mSongListTable->setAccessibleName(QStringLiteral("songListTable"));
    mSongListTable->setFrameShape(QFrame::NoFrame);
    mSongListTable->setSelectionMode(QAbstractItemView::NoSelection);
    mSongListTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The row is worked out from the item when the signal arrives, so these connections stay
    // correct after reloadData has replaced the items.
    connect(mSongListTable, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { didSelectRow(mSongListTable->row(item)); });
    connect(mSongListTable, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { didSelectRow(mSongListTable->row(item)); });
    layout->addWidget(mSongListTable, 1);

    model::Book* book = currentBook();
    // Fetched by number to agree with the segment checked above. Without a current book the list
    // has no value and the table stays empty.
    mSongList = book != nullptr ? book->media().songItemsByNumber() : std::nullopt;
    // The fonts must be loaded before reloadData, since each row is given the stored names and
    // sizes as it is made.
    loadCellFonts();
    applyStyles();
    reloadData();
}

model::Book* SongListViewController::currentBook() const {
    model::BookCollection* collection = scripture().currentBookCollection();
    return collection != nullptr ? collection->currentBook() : nullptr;
}

int SongListViewController::selectedSegment() const {
    // Before the view is loaded there is no selector, and the answer is the segment that will be
    // chosen at start.
    return mTitleNumberOrderSelector != nullptr ? mTitleNumberOrderSelector->checkedId() : kByNumber;
}

void SongListViewController::selectSegment(int index) {
    if (mTitleNumberOrderSelector == nullptr) {
        return;
    }
    // An index without a button is ignored. click() acts like the reader's own click: it checks
    // the button and emits idClicked, so songListValueChanged runs, also when the segment was
    // already chosen. setChecked would move the selection without reordering the list.
    if (QAbstractButton* button = mTitleNumberOrderSelector->button(index)) {
        button->click();
    }
}

QPushButton* SongListViewController::segmentButton(int index) const {
    return mTitleNumberOrderSelector != nullptr ? qobject_cast<QPushButton*>(mTitleNumberOrderSelector->button(index))
                                                : nullptr;
}

void SongListViewController::songListValueChanged() {
    const int segment = selectedSegment();
    // checkedId() gives -1 when no button is checked; the list shown is then left as it is.
    if (segment != kByNumber && segment != kByTitle) {
        return;
    }
    model::Book* book = currentBook();
    if (book == nullptr) {
        // Dropping the list makes the reloadData below empty the table, so that no songs of an
        // earlier book remain.
        mSongList.reset();
    } else {
        mSongList = segment == kByNumber ? book->media().songItemsByNumber() : book->media().songItemsByTitle();
    }
    reloadData();
}

void SongListViewController::loadCellFonts() {
    services::EditionServices* services = scripture().services();
    model::BookCollection* collection = scripture().currentBookCollection();
    model::Book* book = currentBook();
    // All three are needed to look the fonts up. If one is absent the stored names and sizes stay
    // unchanged.
    if (services == nullptr || collection == nullptr || book == nullptr) {
        return;
    }
    services::FontManager& fonts = services->fontManager();
    mCellTitleFont = fonts.songTitleFontName(collection, book->getBook());
    mCellNumberFont = fonts.songNumberFontName(collection, book->getBook());
    mCellTitleFontSize = fonts.fontSize("ui.song.title", kDefaultTitleSize, collection, book->getBook());
    mCellNumberFontSize = fonts.fontSize("ui.song.number", kDefaultNumberSize, collection, book->getBook());
}

void SongListViewController::applyStyles() {
    services::EditionServices* services = scripture().services();
    model::BookCollection* collection = scripture().currentBookCollection();
    model::Book* book = currentBook();
    // The check on the table also covers the selector and its bar: viewDidLoad creates them before
    // the table, so once the table exists the pointers used below are set.
    if (services == nullptr || collection == nullptr || book == nullptr || mSongListTable == nullptr) {
        return;
    }
    const services::ThemeColors& colors = services->colors();
    const QColor background = colors.viewerBackgroundColor();
    screens::setBackgroundColor(*this, background);
    screens::setBackgroundColor(*mSongListTable, background);
    screens::setBackgroundColor(*mSwitchContainerView, colors.actionBarBackgroundColor());

    // The colours go into the style sheet through name(), which writes them as #rrggbb, so any
    // transparency in them is not carried over.
    const QColor segmentBackground = colors.backgroundColor("ui.selector.tabs", collection);
    const QColor tint = colors.textColor("ui.selector.tabs", collection);
    const std::string family = services->fontManager().songTabsFontName(collection, book->getBook());
    // With no family named, the application's default font is used; the point size is set in both
    // cases.
    QFont segmentFont = family.empty() ? QFont() : QFont(QString::fromStdString(family));
    segmentFont.setPointSize(kSegmentFontSize);
    const std::pair<int, const char*> titles[] = {{kByNumber, "Song_List_By_Number"}, {kByTitle, "Song_List_By_Title"}};
    for (const auto& [segment, stringId] : titles) {
        QPushButton* button = segmentButton(segment);
        button->setText(QString::fromStdString(services->texts().localizedString(stringId)));
        button->setFont(segmentFont);
        // The chosen segment is drawn in the tint, the other in the
        // selector's background, as a segmented control draws them.
        button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %2;"
                                             " padding: 4px; }"
                                             " QPushButton:checked { background-color: %2; color: %1; }")
                                  .arg(segmentBackground.name(), tint.name()));
    }
}

// The rows are rebuilt too, because each takes its colours as it is drawn. The songs, their order
// and the cell fonts are kept from before, so a change of book is not picked up here.
void SongListViewController::refreshStyles() {
    applyStyles();
    reloadData();
}

void SongListViewController::reloadData() {
    if (mSongListTable == nullptr) {
        return;
    }
    // Clearing discards the items together with their row widgets. A pointer obtained from cell()
    // must therefore not be kept across a reload.
    mSongListTable->clear();
    if (!mSongList) {
        return;
    }
    for (const ALSSongItem& song : *mSongList) {
        // Naming the table as parent already appends the item, so rows end up in the order of
        // mSongList with no separate add call.
        auto* item = new QListWidgetItem(mSongListTable);
        // Created without a parent; setItemWidget below passes ownership to the table.
        auto* row = new SongListTableViewCell(scripture());
        row->setNumberFont(mCellNumberFont, mCellNumberFontSize);
        row->setTitleFont(mCellTitleFont, mCellTitleFontSize);
        row->setTitle(song.getTitle());
        // This has to follow the font and title setters, as it is the call that draws the row with
        // them.
        row->setNumber(song.getNumber());
        // Measured after the row has been drawn. Taken earlier, the hint would reflect empty
        // labels and the row's own fonts, and the item could get the wrong height.
        item->setSizeHint(row->sizeHint());
        mSongListTable->setItemWidget(item, row);
    }
}

SongListTableViewCell* SongListViewController::cell(int row) const {
    if (mSongListTable == nullptr) {
        return nullptr;
    }
    // QListWidget returns null for a row outside the list, including the -1 that row() gives for
    // an unknown item, so such rows end in nullptr.
    QListWidgetItem* item = mSongListTable->item(row);
    return item != nullptr ? qobject_cast<SongListTableViewCell*>(mSongListTable->itemWidget(item)) : nullptr;
}

void SongListViewController::didSelectRow(int row) {
    SongListTableViewCell* tapped = cell(row);
    if (tapped != nullptr && mSongBookDelegate != nullptr) {
        // The song's number comes from the row widget and not from the row's position, so it holds
        // in both orders: sorted by title, row 0 may well be song 57.
        mSongBookDelegate->songSelected(tapped->number());
    }
}

} // namespace vellumry::navigation
