// The results screen itself: its set-up, the run of the search, the hits
// as they arrive, the pause limit, the status line, choosing a result and
// leaving. The list's side (sections, rows, cells, the index) is in
// SearchResultsList.cpp.

#include "app/screens/search/SearchResultsViewController.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/Constants.h"
#include "app/platform/MainLoop.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/screens/search/SearchResultsModel.h"
#include "app/screens/search/SearchRunner.h"
#include "app/services/AppContext.h"
#include "app/services/ColorContrast.h"
#include "app/services/EditionServices.h"
#include "app/services/ProgramFigures.h"
#include "app/services/FontManager.h"
#include "app/services/ReadableListText.h"
#include "app/services/Scripture.h"
#include "app/services/ThemeColors.h"
#include "common/utils/Log.h"
#include "platform/scripture/SearchCountFormat.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSReference.h"
#include "scripture/writer/ReaderListPageWriter.h"

#include <unicode/locid.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace vellumry::search {

using model::Constants;

namespace {

// The interface language's way of grouping digits; English (",") when
// neither the edition nor the desktop names a language.
std::string countLocale(const ALSConfig* config) {
    // A null config gives an empty name, which ends as "en". So does a name without a language,
    // such as "_US", and the plain POSIX locale, "en_US_POSIX", which names no real choice of
    // language.
    const std::string locale = config != nullptr ? ReaderListPageWriter::localeOf(*config) : std::string();
    const icu::Locale named(locale.c_str());
    if (locale.empty() || std::string_view(named.getLanguage()).empty() || std::string_view(named.getVariant()) == "POSIX") {
        return "en";
    }
    return locale;
}

} // namespace

// Neither pointer may be null, as both are dereferenced here. The references are taken from the
// holders, so each holder must stay declared before its reference in the class; members are
// initialised in declaration order.
SearchResultsViewController::SearchResultsViewController(services::AppContext& context,
                                                         std::shared_ptr<SearchInfo> searchInfo,
                                                         std::shared_ptr<SearchRunner> runner, QWidget* parent)
    : screens::CommonViewController(context, parent),
      mSearchInfoHolder(std::move(searchInfo)),
      mSearchInfo(*mSearchInfoHolder),
      mRunnerHolder(std::move(runner)),
      mRunner(*mRunnerHolder) {
    loadView();
}

SearchResultsViewController::~SearchResultsViewController() {
    // A screen that goes without disappearing takes nothing more either.
    if (mSearchRunning) {
        // The runner is shared with the other search scenes, so it is stopped only while this
        // screen's own search counts as running.
        mRunner.stop();
    }
}

// Builds the widgets from top to bottom (status line, books not searched, results beside the
// index), then reads the collection and the edition's look. It runs from the constructor, so the
// book count, status format and locale are in place before runSearch needs them.
void SearchResultsViewController::loadView() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    mSearchResultView = new QWidget(this);
    auto* status = new QHBoxLayout(mSearchResultView);
    status->setContentsMargins(8, 4, 8, 4);
    mSearchResultLabel = new QLabel(mSearchResultView);
    mSearchResultLabel->setObjectName(QStringLiteral("searchResultLabel"));
    mSearchResultLabel->setTextFormat(Qt::RichText);
    mActivityIndicator = new QProgressBar(mSearchResultView);
    // A bar without a range turns like an activity indicator.
    mActivityIndicator->setRange(0, 0);
    mActivityIndicator->setTextVisible(false);
    mActivityIndicator->setMaximumWidth(60);
    mActivityIndicator->hide();
    status->addWidget(mSearchResultLabel, 1);
    status->addWidget(mActivityIndicator);
    layout->addWidget(mSearchResultView);
    // Beside the results: a book left out is never taken for a book without matches.
    mBooksNotSearchedLabel = new QLabel(this);
    mBooksNotSearchedLabel->setObjectName(QStringLiteral("booksNotSearchedLabel"));
    mBooksNotSearchedLabel->setWordWrap(true);
    mBooksNotSearchedLabel->setTextFormat(Qt::PlainText);
    mBooksNotSearchedLabel->setContentsMargins(8, 0, 8, 4);
    mBooksNotSearchedLabel->hide();
    layout->addWidget(mBooksNotSearchedLabel);

    auto* tables = new QHBoxLayout;
    tables->setContentsMargins(0, 0, 0, 0);
    tables->setSpacing(0);
    mSearchTableView = new QTreeView(this);
    mSearchTableView->setObjectName(QStringLiteral("searchTableView"));
    mSearchTableView->setHeaderHidden(true);
    mSearchTableView->setRootIsDecorated(false);
    mSearchTableView->setItemsExpandable(false);
    // Headers and results differ in height, so the view has to ask the delegate for each row's
    // size.
    mSearchTableView->setUniformRowHeights(false);
    mSearchTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mSearchTableView->setSelectionMode(QAbstractItemView::NoSelection);
    mSearchTableView->setFrameShape(QFrame::NoFrame);
    mModel = new SearchResultsModel(*this, this);
    mSearchTableView->setModel(mModel);
    mSearchTableView->setItemDelegate(new SearchResultDelegate(*this, *mSearchTableView, scripture()));
    connect(mSearchTableView, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        // A header has no path, so a click on one does nothing.
        if (std::optional<IndexPath> path = mModel->pathAt(index.row())) {
            didSelectRow(*path);
        }
    });
    tables->addWidget(mSearchTableView, 1);

    mSearchTableIndex = new QListWidget(this);
    mSearchTableIndex->setObjectName(QStringLiteral("searchTableIndex"));
    mSearchTableIndex->setFrameShape(QFrame::NoFrame);
    mSearchTableIndex->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mSearchTableIndex->setFixedSize(0, 0);
    mSearchTableIndex->hide();
    // The clicked row number serves as the index entry number. addHit adds the record's index
    // entry and the visible index row in the same step, which keeps the two in line.
    connect(mSearchTableIndex, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { didSelectIndexRow(mSearchTableIndex->row(item)); });
    tables->addWidget(mSearchTableIndex, 0, Qt::AlignTop);
    layout->addLayout(tables, 1);

    model::BookCollection* collection = scripture().currentBookCollection();
    services::EditionServices* services = scripture().services();
    if (collection != nullptr) {
        mNumberOfBooks = collection->bookCount();
        for (int32_t position = 0; position < mNumberOfBooks; ++position) {
            model::Book* book = collection->flattenedBook(position);
            // A missing book still gets an empty title, so that a title's place in mTitles stays
            // equal to the book's position in the collection.
            mTitles.push_back(book != nullptr ? book->labels().abbreviation() : std::string());
        }
    }
    if (services != nullptr) {
        setNavigationTitle(QString::fromStdString(services->texts().searchText()));
        const services::ThemeColors& colors = services->colors();
        const QColor viewer = colors.viewerBackgroundColor();
        screens::setBackgroundColor(*mSearchTableView->viewport(), viewer);
        screens::setBackgroundColor(*mSearchTableIndex->viewport(), colors.searchButtonBackgroundColor());
        screens::setBackgroundColor(*this, viewer);
        screens::setBackgroundColor(*mSearchResultView, viewer);
        // The edition's colours where they read on their ground, else the program's.
        const QColor preferred = services::preferredListTextColor(colors);
        const QColor statusColor = services::listTextColor(colors.searchCheckboxTextColor(), viewer, preferred);
        screens::setTextColor(*mSearchResultLabel, statusColor);
        screens::setBackgroundColor(*mBooksNotSearchedLabel, viewer);
        screens::setTextColor(*mBooksNotSearchedLabel, statusColor);
        // The header's ground is set first because the text colour on the next line is chosen to
        // be readable against it.
        mBackGroundColorForHeader = colors.chapterNumberButtonBackgroundColor();
        mTextColorForHeader =
            services::listTextColor(colors.chapterNumberButtonTextColor(), mBackGroundColorForHeader, preferred);
        const std::string fontName = services->fontManager().searchResultsReferenceFontName(collection);
        // Without a font name mHeaderTextFont stays unset, and setStatus then leaves the label's
        // font alone.
        if (!fontName.empty()) {
            mHeaderTextFont = styleFont(fontName, kHeaderFontSize);
        }
        mLocale = countLocale(config());
        // Looked up once: the line is set again with every hit.
        mStatusFormat = services->texts().localizedString("Search_Number_Found");
    }
}

void SearchResultsViewController::willAppear() {
    // The first showing starts the search: by then the entry screen has
    // handed over the reading screen.
    if (!mSearchStarted) {
        mSearchStarted = true;
        mScriptureController.findBelow(*this);
        runSearch();
        return;
    }
    if (mSearchInfo.booksAdded() > 0 && mSearchInfo.selectedIndexPath()) {
        // The list row counts headers too, so the stored place has to be translated. It is -1 when
        // the list doesn't show the place, and the list then stays where it is.
        const int row = listRowOf(*mSearchInfo.selectedIndexPath());
        if (row >= 0) {
            mSearchTableView->scrollTo(mModel->index(row, 0), QAbstractItemView::PositionAtCenter);
        }
    }
    scheduleIndexUpdate();
}

// Empties the record and the model together, since the model's rows are places in the record, and
// starts the runner last so that its first callback finds everything ready. mStopSearch,
// mResultFound and mCurrentBookName are not cleared here: the run relies on their initial values,
// and mSearchStarted lets willAppear start it only once.
void SearchResultsViewController::runSearch() {
    mActivityIndicator->show();
    mSearchRunning = true;
    mSearchInfo.reset(mNumberOfBooks);
    mModel->reset();
    setStatus(0);
    mBooksNotSearchedLabel->clear();
    mBooksNotSearchedLabel->hide();
    model::BookCollection* collection = scripture().currentBookCollection();
    SearchRunner::Request request{mSearchInfo.searchString(), mSearchInfo.matchWholeWord(), mSearchInfo.matchAccents(),
                                  collection != nullptr ? collection->id() : std::string()};
    // The callbacks hold a bare this. didDisappear and the destructor stop the runner only while
    // mSearchRunning is true, so that flag must not be cleared before the search has ended or been
    // stopped.
    mRunner.start(std::move(request),
                  {[this](const AISSearchResultIOS& hit) { addHit(hit); }, [this] { searchEnded(); },
                   [this](const std::string& bookId, const Result& why) { bookNotSearched(bookId, why); }});
}

void SearchResultsViewController::bookNotSearched(const std::string& bookId, const Result& why) {
    if (mStopSearch) {
        return;
    }
    model::BookCollection* collection = scripture().currentBookCollection();
    // Each step of the lookup may come back null; the line then names the book by its id instead
    // of its label.
    ALSBookCollection* core = collection != nullptr ? collection->alsBookCollection() : nullptr;
    ALSBook* coreBook = core != nullptr ? core->getBook(bookId) : nullptr;
    model::Book* book = coreBook != nullptr ? collection->wrappedBook(coreBook) : nullptr;
    const QString name = QString::fromStdString(book != nullptr ? book->labels().name() : bookId);
    const std::string file = book != nullptr && book->getBook() != nullptr ? book->getBook()->getFilename() : "";
    // A failed result explains itself. Otherwise the text was unreadable, and the file is named if
    // known: for a file "rom.txt" the line reads "Romans could not be searched: its file “rom.txt”
    // holds no text that can be read".
    const QString reason = why.isFailed() ? QString::fromStdString(why.describe())
                           : file.empty()  ? tr("its text cannot be read")
                                           : tr("its file \u201c%1\u201d holds no text that can be read")
                                                .arg(QString::fromStdString(file));
    const QString line = tr("%1 could not be searched: %2").arg(name, reason);
    log::write(line.toStdString());
    const QString shown = mBooksNotSearchedLabel->text();
    mBooksNotSearchedLabel->setText(shown.isEmpty() ? line : shown + QLatin1Char('\n') + line);
    mBooksNotSearchedLabel->show();
}

void SearchResultsViewController::addHit(const AISSearchResultIOS& hit) {
    // Hits that still come in after a pause, a choice or leaving the screen are dropped, so the
    // list no longer changes.
    if (mStopSearch) {
        return;
    }
    // Set before the checks below, so even a hit that can't be filed keeps searchEnded from adding
    // the no-matches row.
    mResultFound = true;
    model::BookCollection* collection = scripture().currentBookCollection();
    model::Book* book =
        collection != nullptr && hit.getReference() ? collection->wrappedBook(*hit.getReference()) : nullptr;
    if (book == nullptr) {
        // Outside the searched collection: nowhere to file it.
        return;
    }
    const std::string name = book->labels().nameRaw();
    const int64_t position = collection->bookIndex(book->bookId());
    // The position is used as the section number, and the record was reset for exactly
    // mNumberOfBooks sections.
    if (position < 0 || position >= mNumberOfBooks) {
        return;
    }
    // A change of name marks the next book, which relies on a book's hits arriving together. If an
    // earlier book came up again, it would get a second index entry and be counted twice.
    if (name != mCurrentBookName) {
        mSearchInfo.addIndexEntry(position, 0);
        mSearchInfo.countBookAdded();
        mCurrentBookName = name;
        appendIndexRow(position);
        scheduleIndexUpdate();
    }
    AISSearchResultIOS result(hit);
    result.setBookName(name);
    // The count before adding is the new result's row: 0 for a book's first hit, which also brings
    // the header, and 2 for its third. The result goes into the record before the model announces
    // the row, because the view may ask for its text at once.
    const int64_t row = mSearchInfo.resultCount(position);
    mSearchInfo.add(std::move(result), position);
    mModel->insertResult({position, row});

    const int64_t count = mSearchInfo.totalResultCount();
    setStatus(count);
    // Checked after the hit is filed, so the one that passes the limit is still shown: with a
    // limit of 2000, the 2001st is listed and then the search pauses. mSearchRunning stays true,
    // so leaving the screen still stops the paused runner.
    if (count > Constants::searchResultsPauseCount) {
        mRunner.pause();
        mStopSearch = true;
    }
}

void SearchResultsViewController::searchEnded() {
    mSearchComplete = true;
    // No hit has reached the model in this case, so the no-matches row at place {0, 0} can't
    // collide with a result.
    if (!mResultFound) {
        mModel->insertNoMatchesRow();
    }
    stopIndicator();
}

void SearchResultsViewController::setStatus(int64_t count) {
    const QString status = QString::fromStdString(formatSearchCount(mStatusFormat, count, mLocale));
    if (mHeaderTextFont) {
        // The edition's font only where it draws the line.
        const QFont font = mInk.fontThatDraws(*mHeaderTextFont, QApplication::font(), status);
        // This runs with every hit, so the font is set only when it differs, which spares the
        // label needless layout work.
        if (font != mSearchResultLabel->font()) {
            mSearchResultLabel->setFont(font);
        }
    }
    // The count is the program's: its figures in the program's font.
    mStatusText = status;
    mSearchResultLabel->setText(services::programFiguresRichText(status));
}

QString SearchResultsViewController::statusText() const {
    return mStatusText;
}

// Clears the flag that decides whether the runner is stopped, so call it only after that decision,
// as didDisappear does.
void SearchResultsViewController::stopIndicator() {
    mSearchRunning = false;
    mActivityIndicator->hide();
}

// Pauses and refuses further hits first, then remembers the choice, both here and in the shared
// record. This happens for the no-matches row too, though it leads nowhere.
void SearchResultsViewController::didSelectRow(const IndexPath& path) {
    mRunner.pause();
    mStopSearch = true;
    mSelectedIndex = path;
    mSearchInfo.setSelectedIndexPath(path);
    if (isNoMatchesRow(path)) {
        return;
    }
    const AISSearchResultIOS* result = mSearchInfo.result(path);
    annotations::ListReturnTarget* reading = mScriptureController.target();
    // A place without a result, a result without a reference, or no reading screen ends the choice
    // here: the search stays paused and this screen stays up.
    if (result == nullptr || !result->getReference() || reading == nullptr) {
        return;
    }
    // The reading screen is sent to the verse before the segue, so it is already given its place
    // when it comes into view.
    reading->goToReference(*result->getReference(), true);
    if (screens::Navigator* shown = navigator()) {
        shown->performSegue(Constants::selectSearchResultSegue, *this);
    }
}

void SearchResultsViewController::didDisappear() {
    // Only the way back or the return to the reading screen take the screen
    // away; nothing is shown above it.
    mStopSearch = true;
    if (mSearchRunning) {
        // One search at a time: the one left behind stops before its next chapter.
        mRunner.stop();
    }
    // The shared record is emptied only once the runner has been told to stop and mStopSearch
    // turns late hits away, so that nothing is filed into it afterwards.
    mSearchInfo.reset();
    stopIndicator();
}

// Gathers requests: if three new books arrive before the main loop gets to the posted task, the
// index column is updated once, not three times.
void SearchResultsViewController::scheduleIndexUpdate() {
    if (mIndexUpdateQueued) {
        return;
    }
    mIndexUpdateQueued = true;
    // The task can outlive the screen. mAlive is released with the screen, so an expired pointer
    // tells the task to return before it touches any member.
    std::weak_ptr<bool> alive = mAlive;
    context().mainLoop().post([this, alive] {
        if (alive.expired()) {
            return;
        }
        // Cleared before the update, so a request made while the column is being updated queues a
        // new task instead of being lost.
        mIndexUpdateQueued = false;
        updateIndexColumn();
    });
}

} // namespace vellumry::search
