/*
 * Builds the book buttons section by section and turns a click on one back into a single index
 * over all groups. The constructor keeps plain pointers to the collection's books, so the
 * collection has to outlive the picker; widgets are made later, on the first showing, once the
 * list or grid form and the text direction are known. Each cell remembers its group and its
 * position there, and selectBook() adds up the groups before it. The index is stored before
 * control moves on, either to a pushed chapter picker or through an unwind segue followed by
 * dismissal.
 */
#include "app/screens/navigation/BookCollectionViewController.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneIds.h"
#include "app/screens/framework/ScreenLook.h"
#include "app/screens/navigation/ChapterCollectionViewController.h"
#include "app/screens/navigation/FlowLayout.h"
#include "app/screens/navigation/PickerCells.h"
#include "app/screens/navigation/PickerGrid.h"
#include "app/screens/navigation/PickerLook.h"
#include "app/services/AppContext.h"
#include "app/services/EditionServices.h"
#include "app/services/FeatureSwitches.h"
#include "app/services/Scripture.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSBook.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>

namespace vellumry::navigation {

namespace {

// The grid style supplies both the button width and the font size, the list style just the font
// size.
constexpr std::string_view kListStyle = "ui.button.book-list";
constexpr std::string_view kGridStyle = "ui.button.book-grid";
constexpr int kBookFontSize = 15;
constexpr int kHeadingFontSize = 17;

// fromRgba() keeps the alpha byte, which QColor's constructor from the same number would ignore:
// 0x80FF0000 stays a half-transparent red.
QColor fromArgb(model::BookLabels::Colour colour) {
    return QColor::fromRgba(colour);
}

} // namespace

BookCollectionViewController::BookCollectionViewController(services::AppContext& context, QWidget* parent)
    : CommonViewController(context, parent) {
    mCollection = scripture().currentBookCollection();
    if (mCollection != nullptr) {
        for (const auto& group : mCollection->bookArray()) {
            // An empty group gets its vector too, so a section number here is the group's number
            // in bookArray(). The reference is good until the next emplace_back, which comes only
            // after the group is copied.
            std::vector<model::Book*>& section = mBooks.emplace_back();
            for (const auto& book : group) {
                section.push_back(book.get());
            }
        }
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mGrid = new PickerGrid(this);
    layout->addWidget(mGrid);
}

BookCollectionViewController::~BookCollectionViewController() = default;

// Skips to the first digit and reads digits from there, so whatever stands before the number, a
// minus sign included, is ignored: "-20dp" gives 20. In "50.5dp" reading stops at the point and
// gives 50. "0dp" parses as 0 and "9999999999" overflows int, and both fall back to the default.
int BookCollectionViewController::gridButtonWidth(std::string_view width) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto first = std::ranges::find_if(width, digit);
    int value = 0;
    const auto [end, error] = std::from_chars(first, width.end(), value);
    // No number, one too large, or one that would hide the buttons.
    if (error != std::errc() || end == first || value <= 0) {
        return kDefaultGridButtonWidth;
    }
    return value;
}

int BookCollectionViewController::gridButtonWidth() const {
    return config() != nullptr ? gridButtonWidth(config()->getStylePropertyValue(kGridStyle, "width"))
                               : kDefaultGridButtonWidth;
}

// The flag is raised before loading, so the sections are filled at most once and a second showing
// adds no duplicate buttons. A load that ends early for want of services is not repeated either.
void BookCollectionViewController::loadViewIfNeeded() {
    if (!mLoaded) {
        mLoaded = true;
        viewDidLoad();
    }
}

// The list and direction flags are set before fillSections(), because the item size, colours and
// alignment of the cells depend on them. The check for services here also covers fillSections(),
// makeCell() and makeHeading(), which dereference them without asking again.
void BookCollectionViewController::viewDidLoad() {
    services::EditionServices* services = scripture().services();
    if (services == nullptr) {
        return;
    }
    setUpPickerScreen(*this, *mGrid, "Selector_Book", [this] { cancelPressed(); });
    mList = services->features().isBookSelectList();
    mRightToLeft = mCollection != nullptr && mCollection->isTextDirectionRTL();
    // A list is never mirrored: its texts align right instead.
    mGrid->setMirrored(mRightToLeft && !mList);
    fillSections();
}

// Loading comes first because the preferred height is measured from the filled grid; the other way
// round, the first popover would be sized for an empty one.
void BookCollectionViewController::willAppear() {
    loadViewIfNeeded();
    CommonViewController::willAppear();
    adaptPickerToDevice(*this);
    updatePreferredContentSize();
}

void BookCollectionViewController::fillSections() {
    services::EditionServices& services = *scripture().services();
    // A list passes width 0 and the natural height of a push button, measured on a temporary one
    // so that it follows the platform style. A grid passes the edition's width and a fixed height.
    const QSize itemSize =
        mList ? QSize(0, QPushButton().sizeHint().height()) : QSize(gridButtonWidth(), kGridItemHeight);
    const bool headings = services.features().hasBookGroupTitles();
    for (std::size_t section = 0; section < mBooks.size(); ++section) {
        const std::vector<model::Book*>& group = mBooks[section];
        // A skipped group still uses up its section number, so the numbers given to later cells
        // remain valid indexes into mBooks, as selectBook() needs.
        if (group.empty()) {
            continue;
        }
        // The first book of a group speaks for the whole group. With headings switched off, or a
        // title absent or empty, the section is added with a null heading.
        const std::optional<std::string>& groupTitle = group.front()->bookGroupTitle();
        BookSectionCollectionReusableView* heading = nullptr;
        if (headings && groupTitle && !groupTitle->empty()) {
            heading = makeHeading(*group.front());
        }
        FlowLayout& flow = mGrid->addSection(heading, itemSize);
        for (std::size_t item = 0; item < group.size(); ++item) {
            flow.addWidget(makeCell(*group[item], section, item));
        }
    }
}

BookCollectionViewCell* BookCollectionViewController::makeCell(model::Book& book, std::size_t section,
                                                               std::size_t item) {
    services::EditionServices& services = *scripture().services();
    auto* cell = new BookCollectionViewCell;
    cell->setPlace(static_cast<int64_t>(section), static_cast<int64_t>(item));
    QPushButton& button = cell->button();
    button.setText(QString::fromStdString(book.labels().name()));
    const std::string_view style = mList ? kListStyle : kGridStyle;
    const std::string_view align = mList ? (mRightToLeft ? "right" : "left") : "center";
    // Only grid buttons take the book's own background colour; list rows pass none. The text
    // colour comes from the book in both forms.
    const std::optional<QColor> background =
        mList ? std::nullopt : std::optional(fromArgb(book.labels().buttonColor()));
    setButtonColors(button, background, fromArgb(book.labels().textColor()), align);
    const std::string family = services.fontManager().bookButtonFontName(mCollection);
    // The button keeps its default font when no family is named or when the named one yields no
    // font.
    if (!family.empty()) {
        const int size = services.fontManager().fontSize(style, kBookFontSize, mCollection);
        if (const std::optional<QFont> font = editionFont(family, size)) {
            button.setFont(*font);
        }
    }
    // A hidden glossary keeps its slot.
    const ALSBook* coreBook = book.getBook();
    if (coreBook != nullptr && coreBook->isGlossary() && !services.features().hasFeature("book-show-glossary")) {
        button.hide();
    }
    // The button belongs to the cell, so the captured cell exists whenever a click arrives. Its
    // place is read at the click, not copied here.
    connect(&button, &QPushButton::clicked, this, [this, cell] { selectBook(*cell); });
    mCells.push_back(cell);
    return cell;
}

BookSectionCollectionReusableView* BookCollectionViewController::makeHeading(const model::Book& firstBook) {
    services::EditionServices& services = *scripture().services();
    auto* heading = new BookSectionCollectionReusableView;
    heading->setFixedHeight(kHeadingHeight);
    QLabel& label = heading->label();
    label.setText(QString::fromStdString(firstBook.labels().bookGroupString()));
    screens::setTextColor(label, services.colors().bookGroupTitleTextColor());
    // Headings follow the text direction in list and grid alike. setAlignment() replaces both
    // axes, so vertical centring has to be named again.
    if (mRightToLeft) {
        label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    const std::string family = services.fontManager().bookGroupTitleFontName(mCollection);
    if (const std::optional<QFont> font = editionFont(family, kHeadingFontSize)) {
        label.setFont(*font);
    }
    mHeadings.push_back(heading);
    return heading;
}

void BookCollectionViewController::updatePreferredContentSize() {
    setPreferredContentSize({kPopoverWidth, mGrid->contentHeight(kPopoverWidth)});
}

// Adds the sizes of all earlier groups to the position within the group: with groups of 5 and 3
// books, section 1 and item 2 give 5 + 2 = 7. Empty groups add nothing. The sum has to count books
// in the same order as flattenedBook(), since the chapter picker looks the book up again by this
// number.
void BookCollectionViewController::selectBook(const BookCollectionViewCell& cell) {
    int64_t index = cell.book();
    for (int64_t section = 0; section < cell.section() && section < static_cast<int64_t>(mBooks.size()); ++section) {
        index += static_cast<int64_t>(mBooks[static_cast<std::size_t>(section)].size());
    }
    model::Book* book = mCollection != nullptr ? mCollection->flattenedBook(static_cast<int32_t>(index)) : nullptr;
    // A refused book returns before mBookIndex is touched, so the earlier choice stands and no
    // segue runs.
    if (book != nullptr && !mBookCheck.opens(*book)) {
        return;
    }
    mBookIndex = index;
    if (services::editionHasFeature(scripture(), "show-chapter-selector-after-book")) {
        showChapterSelector(mBookIndex);
        return;
    }
    // The segue runs before the dismissal because it passes this screen along as its source, from
    // which bookIndex() can be read.
    if (screens::Navigator* shown = navigator()) {
        shown->performSegue(screens::UnwindSegueIds::unwindBook, *this);
    }
    dismissSelf();
}

void BookCollectionViewController::showChapterSelector(int64_t bookIndex) {
    screens::Navigator* shown = navigator();
    if (shown == nullptr) {
        return;
    }
    std::unique_ptr<screens::Screen> made = shown->instantiate(screens::SceneIds::chapterCollectionViewController);
    auto* chapters = dynamic_cast<ChapterCollectionViewController*>(made.get());
    if (chapters == nullptr) {
        return;
    }
    // Both values have to be in place before the push: the chapter picker looks up its book once,
    // when it first loads. The plain pointer is used only while `made` still owns the screen.
    chapters->setBookIndex(bookIndex);
    chapters->setFromBookSelector(true);
    // Without a navigation controller there is nothing to push onto.
    shown->push(std::move(made), *this);
}

screens::alerts::AlertController* BookCollectionViewController::cannotOpenAlert() const {
    return mBookCheck.alert();
}

void BookCollectionViewController::cancelPressed() {
    dismissSelf();
}

void BookCollectionViewController::dismissSelf() {
    // After a return the navigator has already closed the picker; a second
    // dismissal finds nothing to do.
    if (screens::Navigator* shown = navigator()) {
        shown->dismiss(*this);
    }
}

} // namespace vellumry::navigation
