#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace vellumry::model {
class Book;
}

namespace vellumry::services {
class AppContext;
class Contents;
} // namespace vellumry::services

namespace vellumry::reading {

class ReadingListening;
struct ReadingScreenState;

// The number of the book's first chapter with text; none when it has none
// (or is not loaded).
std::optional<int32_t> firstChapterWithText(model::Book& book);

// What the place asks of the reading screen that shows it.
class ReadingPlaceHost {
public:
    virtual model::Book* shownBook() const = 0;
    // The book at that position and its pane-2 twin; makeCurrent makes the
    // first the shown book.
    virtual std::pair<model::Book*, model::Book*> updateCurrentBook(int bookNumber, bool makeCurrent,
                                                                    bool forceReload) = 0;
    virtual void setBookNumber(int bookNumber) = 0;
    virtual void setChapterNumber(int chapterNumber) = 0;
    virtual bool goToChapter(int32_t chapter) = 0;
    virtual void showCurrentChapter() = 0;
    // The song list over the page goes before another page shows.
    virtual void closeSongList() = 0;

protected:
    ~ReadingPlaceHost() = default;
};

// Where the reading screen opens and the edition's contents screens: the
// place kept from the last run, else the start reference or the first
// chapter with text; the contents screens and the way back from them to the
// book and chapter behind them; the chapter button's title.
class ReadingPlace {
public:
    // What the place works with; all of it outlives the place.
    struct Parts {
        ReadingPlaceHost& host;
        // Queues the first timing of the chapter a place opens at.
        ReadingListening& audio;
        ReadingScreenState& state;
        services::AppContext& context;
    };
    explicit ReadingPlace(Parts parts);

    // The edition's contents screens, looked up when the screen builds;
    // none without a loaded edition.
    void findContents();
    services::Contents* contents() const { return mContents; }
    // The first page the screen shows once it is built.
    void showFirstPage();
    // The contents screen: the current one first, then each previous one.
    void showContents();
    // The contents title in the bar: back from the contents to the book
    // and chapter behind it.
    void contentsTitlePressed();
    // The title of the chapter at that page of the current book (chapter - 1).
    std::string chapterButtonTitle(int index) const;

private:
    // The place kept from the last run, when the edition still has it.
    bool restoreBookAndChapter();
    void chooseFirstPage(bool restored);
    // A first start: the edition's start reference when its book loads,
    // else the first chapter with text of the first book that loads.
    void showFirstPlace();
    // The book a first start opens: the start book when it loads with
    // text, else the first such book; none when no book loads.
    std::optional<int> firstBookWithText();

    ReadingPlaceHost& mHost;
    ReadingListening& mAudio;
    ReadingScreenState& mState;
    services::AppContext& mContext;
    services::Contents* mContents = nullptr;
};

} // namespace vellumry::reading
