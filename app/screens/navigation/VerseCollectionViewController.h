#pragma once

#include "app/screens/framework/CommonViewController.h"

#include <cstdint>
#include <vector>

class ALSChapter;

namespace vellumry::model {
class Book;
class BookCollection;
} // namespace vellumry::model

namespace vellumry::navigation {

class PickerGrid;
class VerseCollectionViewCell;

// The verse picker that the chapter picker pushes: the numbers from a
// chapter's first verse to its last as a grid, after an arrow item that
// stands for the first. The choice goes back to the chapter picker by
// "unwindVerse"; the chapter picker then returns both to the reading screen.
class VerseCollectionViewController final : public screens::CommonViewController {
    Q_OBJECT
public:
    static constexpr int kPopoverWidth = 320;
    static constexpr int kItemSize = 50;

    // The first and last verse numbers of a chapter, and how many numbers
    // run from one to the other.
    struct VerseRange {
        int64_t first = 0;
        int64_t last = 0;
        int64_t count = 0;
        bool operator==(const VerseRange&) const = default;
    };

    explicit VerseCollectionViewController(services::AppContext& context, QWidget* parent = nullptr);
    ~VerseCollectionViewController() override;

    // --- Written by the chapter picker before the picker shows ---
    model::Book* currentBook() const { return mCurrentBook; }
    void setCurrentBook(model::Book* book) { mCurrentBook = book; }
    // 0 stands for the book's current chapter (or its introduction).
    int64_t selectedChapter() const { return mSelectedChapter; }
    void setSelectedChapter(int64_t chapter) { mSelectedChapter = chapter; }
    bool popoverPresentation() const { return mPopoverPresentation; }
    void setPopoverPresentation(bool popover) { mPopoverPresentation = popover; }

    // The chosen verse, read by the chapter picker.
    int64_t selectedVerse() const { return mSelectedVerse; }

    int64_t numberOfVerses() const { return mNumberOfVerses; }
    int64_t firstVerseNum() const { return mFirstVerseNum; }
    int64_t lastVerseNum() const { return mLastVerseNum; }
    PickerGrid& verseCollection() const { return *mGrid; }
    const std::vector<VerseCollectionViewCell*>& cells() const { return mCells; }
    // How often the grid was filled: coming back with the same range does
    // not fill it again.
    int reloadCount() const { return mReloadCount; }

    void loadViewIfNeeded();
    // The chapter whose verses are shown; none when there is no such chapter.
    ALSChapter* selectedChapterObject();
    // From the chapter's first verse (its first digits) to its last (its last
    // digits); all 0 without a chapter.
    VerseRange verseRange();

    void verseButtonPressed(const VerseCollectionViewCell& cell);
    void cancelPressed();

protected:
    void willAppear() override;

private:
    void viewDidLoad();
    void reloadData();
    VerseCollectionViewCell* makeCell(int64_t verse);
    void updatePreferredContentSize();

    model::BookCollection* mCollection = nullptr;
    model::Book* mCurrentBook = nullptr;
    int64_t mNumberOfVerses = 0;
    int64_t mFirstVerseNum = 0;
    int64_t mLastVerseNum = 0;
    int64_t mSelectedVerse = 0;
    bool mPopoverPresentation = false;
    int64_t mSelectedChapter = 0;
    bool mLoaded = false;
    int mReloadCount = 0;

    // Widgets.
    PickerGrid* mGrid = nullptr;
    std::vector<VerseCollectionViewCell*> mCells;
};

} // namespace vellumry::navigation
