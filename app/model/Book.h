#pragma once

#include "scripture/library/ALSElementPositions.h"
#include "scripture/library/ALSScrollPosition.h"
#include "scripture/misc/ALSSongItem.h"

#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ALSAnnotation;
class ALSAnnotations;
class ALSBook;
class ALSChapter;
class ALSLinks;
class ALSSelectedTextItem;
class ALSSelectedTextItems;
class ALSStylesInfo;
class ALSTiming;
class ALCImageMotion;

namespace vellumry::platform {
class WebView;
}

namespace vellumry::model {

class BookCollection;
class ChapterAudio;
class ScriptureServices;

// The application's wrapper of one core book inside one book collection:
// names and button colours for the book pickers, the chapter list, the
// chapter and introduction pages, the current chapter and its neighbours,
// the positions of the page's verses, the reader's highlights, bookmarks and
// notes, and the chapter's audio, images, picture-book pages and songs.
//
// Chapter numbers: 0 is the introduction, 1 to lastChapterNumber() the
// chapters. Numbers out of range answer false or none, never an error.
// Main thread only.
class Book {
public:
    // An opaque colour as 0xAARRGGBB.
    using Colour = uint32_t;
    // Minutes, seconds within the minute, and whole seconds.
    struct MinutesSeconds {
        int64_t minutes = 0;
        int64_t seconds = 0;
        int64_t totalSeconds = 0;
        friend bool operator==(const MinutesSeconds&, const MinutesSeconds&) = default;
    };

    // `scripture` outlives the book; `book` is not owned and may be null.
    Book(std::string bookCollectionId, ScriptureServices& scripture, ALSBook* book, std::optional<int32_t> index,
         std::optional<int32_t> group, std::optional<int32_t> groupIndex, std::optional<std::string> bookGroupString);
    ~Book();
    Book(const Book&) = delete;
    Book& operator=(const Book&) = delete;

    // --- Fields given at creation ---
    // The book's position in the core collection's book list (the reading
    // screen's book number).
    std::optional<int32_t> index() const { return mIndex; }
    // The number of the book's group, and its position inside the group.
    std::optional<int32_t> groupNumber() const { return mGroup; }
    std::optional<int32_t> groupIndex() const { return mGroupIndex; }
    // The title of the book's group as the collection gave it ("" while no
    // titled group has begun).
    const std::optional<std::string>& bookGroupTitle() const { return mBookGroupString; }
    // The book's feature "lock-orientation"; none without one.
    const std::optional<std::string>& lockOrientation() const { return mLockOrientation; }
    // The chapter last made current (0 for the introduction).
    int32_t lastChapterRequested() const { return mLastChapterRequested; }

    ALSBook* getBook() const { return mBook; }

    // --- Verse positions: a measurement runs, or the measured ones are stale ---
    bool updatingVersePositions() const { return mUpdatingVersePositions; }
    bool needToUpdateVersePositions() const { return mNeedToUpdateVersePositions; }
    void setNeedToUpdateVersePositions(bool need) { mNeedToUpdateVersePositions = need; }
    // Runs `measured` once, when the verse measurement under way ends; a
    // later request replaces it, and a page loaded again drops it.
    void whenVersePositionsMeasured(std::function<void()> measured) { mOnVersesMeasured = std::move(measured); }

    // --- Identity, names and colours ---
    std::optional<std::string> osisBookCode() const;
    const std::string& bookCollectionId() const { return mBookCollectionId; }
    BookCollection* bookCollection() const;
    bool isStoryBook() const;
    std::string bookId() const;
    std::string bookGroupString() const;
    // The book's own styles unless they defer to the collection's.
    const ALSStylesInfo* stylesInfo() const;
    Colour buttonColor() const;
    Colour textColor() const;
    std::string name() const;
    std::string abbreviation() const;
    std::string nameRaw() const;
    std::string abbrevNameRaw() const;
    std::string group() const;
    // The given book has the same id (two books without ids count as same).
    bool isSameBook(const ALSBook* book) const;

    // --- Chapters and pages ---
    bool hasIntroduction() const;
    // The flag is false (and there is no text) when there is no introduction.
    std::pair<bool, std::optional<std::string>> introductionHtml();
    std::vector<ALSChapter*> chapters() const;
    int32_t chapterCount() const;
    std::pair<bool, std::optional<std::string>> chapterHtml(int32_t number);
    ALSChapter* chapter(int32_t number);
    ALSChapter* previousChapter();
    ALSChapter* previousChapter(int32_t before);
    ALSChapter* nextChapter();
    void setCurrentChapter(int32_t number);
    int32_t lastChapterNumber() const;
    // The chapter made current; none while the introduction is current.
    ALSChapter* currentChapterWithoutIntroduction() const;
    // The chapter made current, else the introduction when there is one.
    ALSChapter* currentCoreChapter() const;
    bool isValidChapter(int32_t number) const;
    void loadChapterIfNotAlready(int32_t number);
    static std::vector<ALSChapter*> chapterArray(const std::vector<ALSChapter*>* chapters);
    bool hasNextChapter() const;
    bool hasPreviousChapter() const;
    bool showChapterNumber() const;
    std::string appBarTitle() const;
    ALSLinks* links() const;

    // --- Page positions ---
    const std::optional<ALSElementPositions>& sectionHeadingsPositions() const { return mSectionHeadingsPositions; }
    const std::optional<ALSElementPositions>& versePositions() const { return mVersePositions; }
    void updateSectionHeadingPositions(platform::WebView& webView);
    void collectVersePositions(platform::WebView& webView);
    // What the page reports through its bridge; tops are decimal numbers
    // (fractions are rounded) and a top that cannot be read adds nothing.
    void addSectionHeadingPosition(std::string_view id, std::string_view top);
    void addVersePosition(std::string_view id, std::string_view top);
    void finishedUpdatingVersePositions();
    // A new page is in the view: a measurement of the old one that never
    // finished no longer blocks the next.
    void pageDidLoad();
    std::optional<ALSScrollPosition> updateScrollPosition(int32_t offset) const;
    // Scrolls the view to the place the record describes. When the verses
    // must be measured first, the scroll follows the end of the measurement;
    // the view must then stay alive until it ends or the next page loads.
    void scrollToPosition(platform::WebView& webView, int32_t viewHeight, const ALSScrollPosition* position);

    // --- Highlights, bookmarks and notes ---
    // `color` is the pen's number as decimal text; other text adds nothing.
    void addHighlight(ALSSelectedTextItems& items, std::string_view color);
    void removeHighlight(const ALSSelectedTextItems& items);
    std::optional<ALSAnnotations> bookmarks(std::string_view id) const;
    // The bookmark's index in the chapter's link list; -1 when none is added.
    int32_t addBookmark(ALSSelectedTextItem& item, ALSSelectedTextItems& items);
    void removeAnnotation(std::string_view id);
    void addNote(ALSSelectedTextItem& item, std::string_view text);

    // --- Audio, images, picture books and songs ---
    bool hasImage(int32_t number);
    // The image's file name, and the same with the collection's and book's
    // prefix; two empty texts without an image.
    std::pair<std::string, std::string> imageFilename(int32_t number);
    bool hasImageMotion(int32_t number);
    ALCImageMotion* imageMotion(int32_t number);
    bool hasAudio() const;
    bool currentChapterHasAudio() const;
    ChapterAudio* currentAudioInfo() const { return mCurrentAudioInfo.get(); }
    ChapterAudio* audioInfo();
    // The background sound to play, and whether it carries on from an
    // earlier chapter.
    std::pair<std::unique_ptr<ChapterAudio>, bool> backgroundAudioInfo();
    bool hasTimings() const;
    ALSTiming* currentTiming(int32_t position, int32_t lastTimingEnd);
    ALSTiming* timing(std::string_view label);
    void addTextToTimings();
    bool hasBorder(int32_t number);
    bool isSingleAudioFileStoryBook() const;
    int32_t featureInteger() const;
    bool hasVerseNumbers() const;
    MinutesSeconds totalAudioDuration() const;
    int32_t pageNumber(int64_t audioPositionSeconds) const;
    MinutesSeconds audioPagePosition(int32_t page) const;
    std::optional<std::vector<ALSSongItem>> songItemsByTitle() const;
    std::optional<std::vector<ALSSongItem>> songItemsByNumber() const;
    bool isSongBook() const;

private:
    ALSChapter* introductionChapter() const;
    // The chapter of `number` for the image questions: the introduction for
    // 0 (when there is one), else the loaded chapter.
    ALSChapter* chapterForImage(int32_t number);
    void runVerseScript(platform::WebView& webView);
    void scrollToMeasuredPosition(platform::WebView& webView, int32_t viewHeight, const ALSScrollPosition& position);

    ALSBook* mBook;
    ScriptureServices& mScripture;
    std::optional<int32_t> mIndex;
    std::optional<int32_t> mGroup;
    std::optional<int32_t> mGroupIndex;
    std::optional<std::string> mBookGroupString;
    std::string mBookCollectionId;
    // The chapter made current, by number: reading the book again makes its
    // chapters anew, so no chapter is held by address. 0 while none is.
    int32_t mCurrentChapterNumber = 0;
    bool mUpdatingVersePositions = false;
    bool mNeedToUpdateVersePositions = false;
    std::optional<std::string> mLockOrientation;
    int32_t mLastChapterRequested = 0;
    std::optional<ALSElementPositions> mSectionHeadingsPositions;
    std::optional<ALSElementPositions> mVersePositions;
    std::unique_ptr<ChapterAudio> mCurrentAudioInfo;

    // A scroll waiting for the verse measurement to end.
    struct PendingScroll {
        platform::WebView* webView;
        int32_t viewHeight;
        ALSScrollPosition position;
    };
    std::optional<PendingScroll> mPendingScroll;
    std::function<void()> mOnVersesMeasured;
    // Counts the verse measurements started, so that a script's late error
    // report cannot end a newer measurement.
    uint64_t mVerseMeasurement = 0;
    // Script answers come later on the main loop; they reach the book only
    // while it lives (a collection drops its books when it rebuilds them).
    std::shared_ptr<int> mLifetime = std::make_shared<int>(0);
};

} // namespace vellumry::model
