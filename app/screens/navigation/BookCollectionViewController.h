#pragma once

#include "app/screens/framework/CommonViewController.h"
#include "app/screens/navigation/BookOpenCheck.h"

#include <QPointer>

#include <cstdint>
#include <string_view>
#include <vector>

namespace vellumry::model {
class Book;
class BookCollection;
} // namespace vellumry::model

namespace vellumry::screens::alerts {
class AlertController;
}

namespace vellumry::navigation {

class BookCollectionViewCell;
class BookSectionCollectionReusableView;
class PickerGrid;

// The book picker: the books of the collection shown in the first pane, in
// one section per book group, as a grid of small buttons with the books'
// abbreviations or (the feature "book-select" blank or "list") as a list of
// full-width buttons with their names. A choice either pushes the chapter
// picker for that book ("show-chapter-selector-after-book") or returns its
// place among all books, `bookIndex`, by "unwindBook" and closes. A book
// whose text cannot be read (its file is missing) is listed all the same;
// choosing it tells the reader why it cannot open, and the picker stays.
class BookCollectionViewController final : public screens::CommonViewController {
    Q_OBJECT
public:
    // The popover's width; its height follows the sections.
    static constexpr int kPopoverWidth = 320;
    // The height of a grid button and of a section heading.
    static constexpr int kGridItemHeight = 50;
    static constexpr int kHeadingHeight = 30;
    // The grid width when the style gives none that reads as a number.
    static constexpr int kDefaultGridButtonWidth = 50;

    // The books are taken now, from the current book collection.
    explicit BookCollectionViewController(services::AppContext& context, QWidget* parent = nullptr);
    ~BookCollectionViewController() override;

    // The grid width that a "width" value of the style "ui.button.book-grid"
    // gives: its leading whole number ("50dp", "50.5dp", "50px" and "50" all
    // give 50), else the default, as for "", "dp" or no value.
    static int gridButtonWidth(std::string_view width);
    // The width of the edition's grid buttons.
    int gridButtonWidth() const;

    // The chosen book's place in the book groups taken as one list.
    int64_t bookIndex() const { return mBookIndex; }
    const std::vector<std::vector<model::Book*>>& books() const { return mBooks; }
    // The chapter page shown when the reading screen opened the picker; kept
    // for the reading screen, read by nobody here.
    QWidget* pageViewController() const { return mPageViewController; }
    void setPageViewController(QWidget* page) { mPageViewController = page; }

    // Builds the view once, as it is first shown.
    void loadViewIfNeeded();
    bool isList() const { return mList; }
    bool isRightToLeft() const { return mRightToLeft; }
    PickerGrid& grid() const { return *mGrid; }
    const std::vector<BookCollectionViewCell*>& cells() const { return mCells; }
    const std::vector<BookSectionCollectionReusableView*>& headings() const { return mHeadings; }

    // The book button's action.
    void selectBook(const BookCollectionViewCell& cell);
    // Pushes the chapter picker for the book at that place.
    void showChapterSelector(int64_t bookIndex);
    // Closes the picker without a choice.
    void cancelPressed();
    // Why the book chosen last cannot open, while it is shown.
    screens::alerts::AlertController* cannotOpenAlert() const;

protected:
    void willAppear() override;

private:
    void viewDidLoad();
    void fillSections();
    BookCollectionViewCell* makeCell(model::Book& book, std::size_t section, std::size_t item);
    BookSectionCollectionReusableView* makeHeading(const model::Book& firstBook);
    void updatePreferredContentSize();
    void dismissSelf();

    model::BookCollection* mCollection = nullptr;
    std::vector<std::vector<model::Book*>> mBooks;
    int64_t mBookIndex = 0;
    QPointer<QWidget> mPageViewController;
    bool mLoaded = false;
    bool mList = true;
    bool mRightToLeft = false;

    // Widgets.
    PickerGrid* mGrid = nullptr;
    std::vector<BookCollectionViewCell*> mCells;
    std::vector<BookSectionCollectionReusableView*> mHeadings;
    // Choosing a book that cannot open tells why, over the picker.
    BookOpenCheck mBookCheck{context(), *this};
};

} // namespace vellumry::navigation
