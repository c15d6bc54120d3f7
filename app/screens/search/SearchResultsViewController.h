#pragma once

#include "app/screens/annotations/ReadingScreenLink.h"
#include "app/screens/framework/CommonViewController.h"
#include "app/screens/search/SearchCells.h"
#include "app/screens/search/SearchInfo.h"
#include "app/services/FontInk.h"
#include "common/utils/Result.h"

#include <QColor>
#include <QFont>
#include <QPointer>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QProgressBar;
class QTreeView;

namespace vellumry::search {

class SearchResultsModel;
class SearchRunner;

// Runs one search over the books of the current book collection and shows
// its results as they are found: one section per book (by the book's place
// in the collection) headed by its name, a status line counting the matches,
// an indicator while the search runs, and an index of the books with
// results in the order their first result arrived. The search pauses beyond
// 2000 matches. A tapped result pauses the search, sends the reading screen
// to its reference with the verse highlighted and returns there. Leaving the
// screen stops the search and empties the shared search record.
class SearchResultsViewController final : public screens::CommonViewController {
    Q_OBJECT
public:
    static constexpr int kIndexRowHeight = 20;
    static constexpr int kHeaderFontSize = 17;
    static constexpr int kContextFontSize = 17;
    static constexpr int kDefaultHeaderHeight = 22;

    // The record and the runner are shared with the other search scenes.
    SearchResultsViewController(services::AppContext& context, std::shared_ptr<SearchInfo> searchInfo,
                                std::shared_ptr<SearchRunner> runner, QWidget* parent = nullptr);
    ~SearchResultsViewController() override;
    Q_DISABLE_COPY_MOVE(SearchResultsViewController)

    // The reading screen to send a chosen result to; found below this screen
    // on its navigation stack when none is set.
    void setScriptureController(screens::Screen* readingScreen) { mScriptureController.set(readingScreen); }

    // --- The result list, section by book position ---
    int64_t numberOfSections() const { return mNumberOfBooks; }
    int64_t numberOfRowsInSection(int64_t section) const;
    std::string titleForHeaderInSection(int64_t section) const;
    int heightForHeaderInSection(int64_t section) const;
    // The reference and text that the cell of that row shows.
    std::optional<QString> referenceForRow(const IndexPath& path) const;
    const AttributedText& attributedText(const IndexPath& path);
    bool isNoMatchesRow(const IndexPath& path) const;
    void didSelectRow(const IndexPath& path);

    // --- The book index ---
    std::string indexTitle(int64_t entry) const;
    void didSelectIndexRow(int64_t entry);
    int indexColumnWidth();

    QString statusText() const;
    bool isSearchRunning() const { return mSearchRunning; }
    bool searchComplete() const { return mSearchComplete; }
    bool resultFound() const { return mResultFound; }
    bool stopSearch() const { return mStopSearch; }
    const std::optional<IndexPath>& selectedIndex() const { return mSelectedIndex; }

    QTreeView* searchTableView() const { return mSearchTableView; }
    QListWidget* searchTableIndex() const { return mSearchTableIndex; }
    QLabel* searchResultLabel() const { return mSearchResultLabel; }
    // The books the search could not read, one line each ("Romans could not
    // be searched: ..."); hidden while there is none.
    QLabel* booksNotSearchedLabel() const { return mBooksNotSearchedLabel; }
    QProgressBar* activityIndicator() const { return mActivityIndicator; }
    // The list row (counting headers) that shows the place; -1 when none does.
    int listRowOf(const IndexPath& path) const;

    QColor headerTextColor() const { return mTextColorForHeader; }
    QColor headerBackgroundColor() const { return mBackGroundColorForHeader; }
    // The edition's header font where it draws the section's title, else
    // the program's; none when the edition names no font.
    std::optional<QFont> headerTextFont(int64_t section) const;
    // Where the cells measure the edition's fonts.
    services::FontInk& fontInk() const { return mInk; }

    // A memory warning: no further result is taken.
    void didReceiveMemoryWarning() { mStopSearch = true; }

protected:
    void willAppear() override;
    void didDisappear() override;

private:
    void loadView();
    void runSearch();
    void addHit(const AISSearchResultIOS& hit);
    void searchEnded();
    void bookNotSearched(const std::string& bookId, const Result& why);
    void setStatus(int64_t count);
    void stopIndicator();
    void scheduleIndexUpdate();
    void updateIndexColumn();
    void appendIndexRow(int64_t section);

    // Both kept while the screen lives: a screen that goes after the scenes
    // can still stop its search and empty the record.
    std::shared_ptr<SearchInfo> mSearchInfoHolder;
    SearchInfo& mSearchInfo;
    std::shared_ptr<SearchRunner> mRunnerHolder;
    SearchRunner& mRunner;
    annotations::ReadingScreenLink mScriptureController;

    std::map<IndexPath, AttributedText> mStrings;
    std::vector<std::string> mTitles;
    std::vector<int> mSearchIndexWidths;
    bool mStopSearch = false;
    int64_t mNumberOfBooks = 0;
    std::optional<IndexPath> mSelectedIndex;
    QColor mBackGroundColorForHeader;
    QColor mTextColorForHeader;
    std::optional<QFont> mHeaderTextFont;
    // Remembers what it measured: asked from the list's drawing too.
    mutable services::FontInk mInk;
    std::string mCurrentBookName;
    std::string mLocale;
    std::string mStatusFormat;
    bool mSearchStarted = false;
    bool mSearchRunning = false;
    bool mSearchComplete = false;
    bool mResultFound = false;
    bool mIndexUpdateQueued = false;

    QTreeView* mSearchTableView = nullptr;
    QListWidget* mSearchTableIndex = nullptr;
    QLabel* mSearchResultLabel = nullptr;
    // The status as set, before its figures are set apart.
    QString mStatusText;
    QLabel* mBooksNotSearchedLabel = nullptr;
    QWidget* mSearchResultView = nullptr;
    QProgressBar* mActivityIndicator = nullptr;
    SearchResultsModel* mModel = nullptr;
    // Where the index's queued update is handed to the main loop.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

} // namespace vellumry::search
