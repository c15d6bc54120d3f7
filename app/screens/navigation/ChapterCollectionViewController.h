#pragma once

#include "app/screens/framework/CommonViewController.h"

#include <cstdint>
#include <optional>
#include <vector>

class ALSChapter;

namespace vellumry::model {
class Book;
class BookCollection;
} // namespace vellumry::model

namespace vellumry::navigation {

class ChapterCollectionViewCell;
class IntroductionCollectionReusableView;
class PickerGrid;

// The chapter picker: the chapters of one book as a grid of numbers, with
// the book's introduction as a button above them. The reading screen sets
// `currentBook`; the book picker sets `bookIndex` and `fromBookSelector`
// instead, and the picker finds the book. When the edition offers the verse
// picker (a Qvt edition with "show-verse-selector", and a book with verse
// numbers) an arrow item leads to the book's first chapter at once, and
// choosing a chapter pushes the verse picker first. The choice returns to
// the reading screen by one of four unwind segues, then the picker closes.
class ChapterCollectionViewController final : public screens::CommonViewController {
    Q_OBJECT
public:
    static constexpr int kPopoverWidth = 320;
    static constexpr int kItemSize = 50;
    static constexpr int kHeaderHeight = 50;

    explicit ChapterCollectionViewController(services::AppContext& context, QWidget* parent = nullptr);
    ~ChapterCollectionViewController() override;

    // --- Written by the callers before the picker shows ---
    model::Book* currentBook() const { return mCurrentBook; }
    void setCurrentBook(model::Book* book) { mCurrentBook = book; }
    bool fromBookSelector() const { return mFromBookSelector; }
    void setFromBookSelector(bool fromBookSelector) { mFromBookSelector = fromBookSelector; }
    int64_t bookIndex() const { return mBookIndex; }
    void setBookIndex(int64_t bookIndex) { mBookIndex = bookIndex; }

    // --- The choice, read by the reading screen ---
    int64_t selectedChapter() const { return mSelectedChapter; }
    // 0 when no verse was chosen.
    int64_t selectedVerse() const { return mSelectedVerse; }

    // --- State shown ---
    const std::vector<ALSChapter*>& chapters() const { return mChapters; }
    bool introduction() const { return mIntroduction; }
    bool popoverPresentation() const { return mPopoverPresentation; }
    bool isRightToLeft() const { return mRightToLeft; }
    PickerGrid& grid() const { return *mGrid; }
    const std::vector<ChapterCollectionViewCell*>& cells() const { return mCells; }
    // The heading with the introduction button; nullptr when the book has
    // no introduction.
    IntroductionCollectionReusableView* introductionView() const { return mIntroductionView; }

    // Builds the view once, as it is first shown.
    void loadViewIfNeeded();
    // The title of the button of the chapter at that place in `chapters`:
    // its published chapter character, else its number in the collection's
    // numerals.
    QString chapterButtonTitle(std::size_t index) const;
    bool isVerseSelectorEnabled() const;
    bool shouldShowVerseSelector();
    bool selectedChapterHasVerseNumbers();

    // --- Actions ---
    void selectChapter(const ChapterCollectionViewCell& cell);
    void selectIntroduction();
    void cancelPressed();
    void showVerseSelector();
    // Returns to the reading screen by the unwind that fits, then closes.
    void unwindToScripture(bool introduction);

    // The verse picker returns here by "unwindVerse".
    bool canPerformUnwind(std::string_view action) const override;
    void performUnwind(std::string_view action, const screens::Segue& segue) override;

protected:
    void willAppear() override;

private:
    void viewDidLoad();
    void reloadData();
    ChapterCollectionViewCell* makeCell(std::optional<std::size_t> chapterIndex);
    void updatePreferredContentSize();
    void dismissSelf();

    model::BookCollection* mCollection = nullptr;
    model::Book* mCurrentBook = nullptr;
    bool mFromBookSelector = false;
    int64_t mBookIndex = 0;
    std::vector<ALSChapter*> mChapters;
    int64_t mSelectedChapter = 0;
    int64_t mSelectedVerse = 0;
    bool mIntroduction = false;
    bool mPopoverPresentation = false;
    bool mRightToLeft = false;
    bool mLoaded = false;

    // Widgets.
    PickerGrid* mGrid = nullptr;
    std::vector<ChapterCollectionViewCell*> mCells;
    IntroductionCollectionReusableView* mIntroductionView = nullptr;
};

} // namespace vellumry::navigation
