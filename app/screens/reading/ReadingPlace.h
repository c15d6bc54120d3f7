#pragma once

#include "app/screens/annotations/ListReturnTarget.h"
#include "app/screens/framework/ScreenRequests.h"
#include "app/screens/layouts/LayoutReturnTarget.h"
#include "app/screens/navigation/BookOpenCheck.h"
#include "app/screens/reading/PageScrolling.h"
#include "app/screens/reading/SongListOverlay.h"
#include "app/screens/settings/ReadingScreenLinks.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class QWidget;

namespace vellumry::model {
class Book;
}

namespace vellumry::services {
class AppContext;
class Contents;
} // namespace vellumry::services

namespace vellumry::reading {

class ReadingBars;
class ReadingBarsDriver;
class ReadingListening;
class ReadingPaging;
class ReadingScreenModes;
struct ReadingScreenState;

// The number of the book's first chapter with text; none when it has none
// (or is not loaded).
std::optional<int32_t> firstChapterWithText(model::Book& book);
// Whether the book's one page is its introduction: it holds no chapter,
// whatever number of chapters the edition counts for it (a glossary, a
// preface).
bool onlyIntroduction(const model::Book& book);

// The reading screen's place: which book and chapter are shown and their
// titles in the bar, the moves to a chapter or a reference, the place kept
// in the stored choices and the reading history; where the screen opens
// (the place kept from the last run, else the start reference or the first
// chapter with text); the edition's contents screens and the way back from
// them; a song book's list of songs. The screens that send the reader
// somewhere and return (settings, layouts, history and annotation lists)
// ask it for the place.
class ReadingPlace final : public screens::ScreenRequests,
                           public settings::SettingsReturnTarget,
                           public layouts::LayoutReturnTarget,
                           public annotations::ListReturnTarget,
                           public SongListHost {
public:
    // What the place works with; all of it outlives the place.
    struct Parts {
        // The screen the place shows in: its window's shape decides how
        // long a book's title in the bar may be; a book that cannot be
        // opened is told of over it.
        screens::Screen& screen;
        // Queues the first timing of the chapter a place opens at.
        ReadingListening& audio;
        ReadingScreenState& state;
        services::AppContext& context;
        // Makes the pages and forgets the scroll positions of a place left.
        ReadingPaging& paging;
        // The navigation bar's buttons and the picture book's title.
        ReadingBars& bars;
        ReadingBarsDriver& barsDriver;
        // A book's orientation lock and the interface direction.
        ReadingScreenModes& modes;
        SongListOverlay& songList;
    };
    explicit ReadingPlace(Parts parts);

    // --- The book and chapter shown ---
    // The book shown and its twin in pane 2, looked up where they stand;
    // none before a book is shown or once it is gone.
    model::Book* shownBook() const;
    model::Book* shownPane2Book() const;
    // The book at that position and, in the two-pane layout, the same book
    // in the second pane's collection; makeCurrent makes the first the
    // shown book. A position outside the books gives none.
    std::pair<model::Book*, model::Book*> updateCurrentBook(int bookNumber, bool makeCurrent, bool forceReload);
    int bookNumber() const override;
    // Shows the book at that position of the current collection's books (in
    // the order of its groups); a position outside them, or a book that
    // cannot be opened (the reader is told), changes nothing.
    void setBookNumber(int bookNumber) override { showBookNumber(bookNumber); }
    // The same; false when nothing changed.
    bool showBookNumber(int bookNumber);
    // Whether the book can be opened; when it cannot, the reader is told
    // which book and why, over the screen. Every way to a book passes here
    // before anything of the place changes.
    bool bookOpens(model::Book& book) { return mBookCheck.opens(book); }
    const navigation::BookOpenCheck& bookCheck() const { return mBookCheck; }
    int chapterNumber() const override;
    // Shows that chapter (0: the introduction) of the current book, also
    // when it is the one shown.
    void setChapterNumber(int chapterNumber) override;
    void setForceReload(bool forceReload) override;
    void setInitialChapter(bool setInitialChapter) override;
    // The next page made, when it shows the same book and chapter and no
    // verse is asked for, opens where the panes are now.
    void keepPlace() override;
    // Puts the current chapter's page (or the contents screen) in place.
    void showCurrentChapter();
    // The pane of the page shown came to rest with that verse at its top
    // (none: the chapter's top): kept with the place for the next run.
    void paneRestsAtVerse(bool pane1, std::optional<int32_t> verse);
    // Keeps the verse each pane of the page shown has at its top now, as
    // far as its page was measured (the window closes: a pane may not have
    // come to rest yet).
    void keepVersesShown();
    // Shows that chapter of the current book; false, changing nothing, when
    // the book has no such chapter.
    bool goToChapter(int32_t chapter);
    void goToReference(const ALSReference& reference, bool highlightVerse) override;
    // A link led to the reference, whose text the link's collection cannot
    // show: why is told, or the place is gone to when the current collection
    // shows it.
    void goToLinkedPlace(const ALSReference& reference);
    bool placeOpensAlone(model::BookCollection& collection, const ALSReference& reference) override {
        return placeOpens(collection, reference, true);
    }
    // The chapter shown built again from the book reloaded, where the
    // reader was.
    void rebuildCurrentChapter() override;
    // The page went on to another contents screen: the bar names it.
    void updateNavigationItems();
    // The title of the chapter at that page of the current book (chapter - 1).
    std::string chapterButtonTitle(int index) const;

    // --- Where the screen opens, and the contents screens ---
    // The edition's contents screens, looked up when the screen builds;
    // none without a loaded edition.
    void findContents();
    services::Contents* contents() const { return mContents; }
    // The first page the screen shows once it is built. A place to open at
    // (the one kept from the last run, else the start reference) whose book
    // cannot be read gives the nearest place that can be shown; the place
    // kept stays stored until the reader moves on.
    void showFirstPage();
    // Tells the reader which place the screen could not open at, and why,
    // once the screen shows; only the first time.
    void tellWhatStartUpCouldNotOpen();
    // The contents screen: the current one first, then each previous one.
    void showContents();
    // The contents title in the bar: back from the contents to the book
    // and chapter behind it.
    void contentsTitlePressed();

    // --- A song book's list of songs, over the page area ---
    void openSongList();
    bool songListShows() const;

    // The returns from the settings and the lists.
    void applyLayoutDirection() override;
    void listReturned() override;

private:
    void showBook();
    void showChapter();
    void showPage(int pageIndex, const std::string& verse);
    void setBookButtonTitle(const QString& title);
    // Tells the reader that the edition has no such chapter of that book
    // (named, or by its code when the edition lacks it).
    void tellPlaceMissing(const QString& book, int chapter);
    // The collection's book of the reference when it opens (`alone`: in its
    // own pane only) and has the reference's chapter; else none, the reader
    // told why.
    model::Book* placeOpens(model::BookCollection& collection, const ALSReference& reference, bool alone);
    void setChapterButtonTitle(const std::string& title);
    // The contents title in the bar names the contents screen shown.
    void showContentsTitle();
    void showSong(int number) override;
    // The place kept from the last run, when the edition still has it.
    bool restoreBookAndChapter();
    void chooseFirstPage(bool restored);
    // A first start: the edition's start reference when its book loads,
    // else the first chapter with text of the first book that loads.
    void showFirstPlace();
    // The book a first start opens: the start book when it loads with
    // text, else the first such book; none when no book loads.
    std::optional<int> firstBookWithText();
    // Shows the place nearest the book at that position that opens in every
    // pane (a book after it from its start, or one before it at its end),
    // and keeps for the reader why the place named could not be opened.
    // False when no book opens.
    bool showNearestPlace(int bookNumber, const QString& notOpened);
    // Stores that part of the place shown, unless it is a place shown in
    // stead of the one stored, which stays until the reader moves on.
    void storePlace(std::string_view key, int value);
    // Whether the place shown is the one stored (not one shown in stead).
    bool showsStoredPlace() const;

    screens::Screen& mScreen;
    ReadingListening& mAudio;
    ReadingScreenState& mState;
    services::AppContext& mContext;
    ReadingPaging& mPaging;
    ReadingBars& mBars;
    ReadingBarsDriver& mBarsDriver;
    ReadingScreenModes& mModes;
    SongListOverlay& mSongList;
    services::Contents* mContents = nullptr;
    // Where the reader was, until the next page is made.
    struct KeptChapterPlace {
        std::string bookId;
        int chapter = 0;
        KeptPlace panes;
    };
    std::optional<KeptChapterPlace> mKeptPlace;
    // The place shown in stead of the stored one (book and chapter number)
    // while the reader has not moved on, and whether it is being shown.
    std::optional<std::pair<int, int>> mShownInStead;
    bool mShowingInStead = false;
    // Which place start-up could not open, and why; told once the screen shows.
    QString mStartUpMessage;
    navigation::BookOpenCheck mBookCheck{mContext, mScreen};
};

} // namespace vellumry::reading
