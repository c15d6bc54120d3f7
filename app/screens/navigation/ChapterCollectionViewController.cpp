/*
 * Lists a book's chapters as number buttons and sends the choice back to the reading screen, with
 * a stop at the verse picker where verses can be chosen. The book comes either from an index set
 * by the book picker or from the one already held, and is settled once on first loading; the
 * buttons are rebuilt at every showing. A choice is stored in the selected chapter and verse
 * before unwindToScripture() picks the segue that tells the receiver what was chosen. A verse
 * picked further on returns through performUnwind() and leaves by the same route.
 */
#include "app/screens/navigation/ChapterCollectionViewController.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/screens/common/ButtonNames.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneIds.h"
#include "app/screens/framework/Segue.h"
#include "app/screens/navigation/FlowLayout.h"
#include "app/screens/navigation/PickerCells.h"
#include "app/screens/navigation/PickerGrid.h"
#include "app/screens/navigation/PickerLook.h"
#include "app/screens/navigation/VerseCollectionViewController.h"
#include "app/services/FeatureSwitches.h"
#include "app/services/Scripture.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSChapter.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace vellumry::navigation {

namespace {

// Accepting and handling the unwind both test this one name, so the two cannot drift apart.
constexpr std::string_view kVerseSelected = "verseSelected:";

} // namespace

ChapterCollectionViewController::ChapterCollectionViewController(services::AppContext& context, QWidget* parent)
    : CommonViewController(context, parent) {
    // Only the collection is taken here. The book has to wait for loading, because the opener sets
    // the index after construction.
    mCollection = scripture().currentBookCollection();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mGrid = new PickerGrid(this);
    layout->addWidget(mGrid);
}

ChapterCollectionViewController::~ChapterCollectionViewController() = default;

void ChapterCollectionViewController::loadViewIfNeeded() {
    if (!mLoaded) {
        mLoaded = true;
        viewDidLoad();
    }
}

// The book is read before its chapters and introduction are asked for, as both depend on its text.
// When the picker was not opened from the book picker, the index is ignored and mCurrentBook stays
// as it was. With no book the chapter list is empty and there is no introduction.
void ChapterCollectionViewController::viewDidLoad() {
    if (mFromBookSelector && mCollection != nullptr) {
        // An index outside the groups leaves the picker without a book.
        mCurrentBook = mCollection->flattenedBook(static_cast<int32_t>(mBookIndex));
        if (mCurrentBook != nullptr) {
            mCollection->loading().ensureBookLoaded(*mCurrentBook);
        }
    }
    mChapters = mCurrentBook != nullptr ? mCurrentBook->chapters() : std::vector<ALSChapter*>();
    mRightToLeft = mCollection != nullptr && mCollection->isTextDirectionRTL();
    mGrid->setMirrored(mRightToLeft);
    setUpPickerScreen(*this, *mGrid, "Selector_Chapter", [this] { cancelPressed(); });
    mIntroduction = mCurrentBook != nullptr && mCurrentBook->hasIntroduction();
}

void ChapterCollectionViewController::willAppear() {
    loadViewIfNeeded();
    CommonViewController::willAppear();
    // The flag is raised here but not lowered, and is passed on to the verse picker, which is told
    // how it is presented.
    if (adaptPickerToDevice(*this)) {
        mPopoverPresentation = true;
    }
    reloadData();
}

void ChapterCollectionViewController::reloadData() {
    // The grid is emptied together with the pointers to its widgets, so none is left pointing at a
    // cell of an earlier showing. Without services the picker then stays empty and keeps its
    // previous preferred size.
    mGrid->clear();
    mCells.clear();
    mIntroductionView = nullptr;
    if (scripture().services() == nullptr) {
        return;
    }
    if (mIntroduction) {
        const services::ThemeColors& colors = scripture().services()->colors();
        mIntroductionView = new IntroductionCollectionReusableView;
        mIntroductionView->setFixedHeight(kHeaderHeight);
        mIntroductionView->setContentsMargins(PickerGrid::kInset, PickerGrid::kInset, PickerGrid::kInset, 0);
        QPushButton& button = mIntroductionView->button();
        button.setText(QString::fromStdString(mCollection != nullptr ? mCollection->introductionTitle() : ""));
        setButtonColors(button, colors.chapterIntroButtonBackgroundColor(mCollection),
                        colors.chapterNumberButtonTextColor(mCollection));
        connect(&button, &QPushButton::clicked, this, [this] { selectIntroduction(); });
    }
    // The introduction button takes the place of the section heading; without an introduction the
    // pointer is still null and the section has no heading.
    FlowLayout& flow = mGrid->addSection(mIntroductionView, {kItemSize, kItemSize});
    // Where verses can be chosen, a chapter button may lead to a further picker. The arrow in
    // front of the chapters goes straight to the text instead.
    if (isVerseSelectorEnabled()) {
        flow.addWidget(makeCell(std::nullopt));
    }
    for (std::size_t index = 0; index < mChapters.size(); ++index) {
        flow.addWidget(makeCell(index));
    }
    updatePreferredContentSize();
}

// Makes a chapter button for an index, or the arrow button for none. The cell stores the chapter's
// number, not its index: in a book whose list begins at chapter 10, the first cell holds 10. The
// arrow holds -1, which selectChapter() tests for.
ChapterCollectionViewCell* ChapterCollectionViewController::makeCell(std::optional<std::size_t> chapterIndex) {
    auto* cell = new ChapterCollectionViewCell;
    QPushButton& button = cell->button();
    if (chapterIndex) {
        cell->setChapter(mChapters[*chapterIndex]->getChapterNumber());
        button.setText(chapterButtonTitle(*chapterIndex));
        screens::nameInWords(button, tr("Chapter %1").arg(button.text()));
    } else {
        cell->setChapter(-1);
        button.setIcon(arrowIcon(button));
        screens::nameGlyphButton(button, tr("From the start of the book"));
    }
    styleNumberButton(button, *this, mCollection);
    connect(&button, &QPushButton::clicked, this, [this, cell] { selectChapter(*cell); });
    mCells.push_back(cell);
    return cell;
}

// A published chapter character is shown unchanged; only the plain number goes through the
// collection's numeral conversion. An index past the end throws, through at().
QString ChapterCollectionViewController::chapterButtonTitle(std::size_t index) const {
    const ALSChapter& chapter = *mChapters.at(index);
    if (chapter.hasPublishedChapterCharacter()) {
        return QString::fromStdString(chapter.getPublishedChapterCharacter());
    }
    const std::string number = chapter.getChapterNumberAsString();
    return QString::fromStdString(mCollection != nullptr ? mCollection->convertNumerals(number) : number);
}

void ChapterCollectionViewController::updatePreferredContentSize() {
    setPreferredContentSize({kPopoverWidth, mGrid->contentHeight(kPopoverWidth)});
}

// Asks about the edition and the book as a whole. Whether the chosen chapter has verses is a
// separate question, put by shouldShowVerseSelector() at the click, so a chapter without verse
// numbers opens directly even in a book that has them elsewhere.
bool ChapterCollectionViewController::isVerseSelectorEnabled() const {
    return config() != nullptr && config()->isQvt() &&
           services::editionHasFeature(scripture(), "show-verse-selector") && mCurrentBook != nullptr &&
           mCurrentBook->media().hasVerseNumbers();
}

bool ChapterCollectionViewController::shouldShowVerseSelector() {
    return isVerseSelectorEnabled() && selectedChapterHasVerseNumbers();
}

bool ChapterCollectionViewController::selectedChapterHasVerseNumbers() {
    if (mCurrentBook == nullptr) {
        return false;
    }
    // A selected chapter of 0 stands for the book's current chapter; other values are looked up by
    // number.
    const ALSChapter* chapter = mSelectedChapter == 0 ? mCurrentBook->currentCoreChapter()
                                                      : mCurrentBook->chapter(static_cast<int32_t>(mSelectedChapter));
    // No such chapter: nothing to pick a verse of, so the choice leaves at once.
    return chapter != nullptr && chapter->hasVerseNumbers();
}

void ChapterCollectionViewController::selectChapter(const ChapterCollectionViewCell& cell) {
    mSelectedChapter = cell.chapter();
    // The marker -1 is replaced by a real chapter number before leaving, so the receiver does not
    // meet it. In a book starting at chapter 1 the result is 1; with no chapters it is 0.
    if (mSelectedChapter == -1) {
        // The arrow item: the book's first listed chapter, no verse.
        mSelectedChapter = mChapters.empty() ? 0 : mChapters.front()->getChapterNumber();
        unwindToScripture(false);
        return;
    }
    if (shouldShowVerseSelector()) {
        showVerseSelector();
    } else {
        unwindToScripture(false);
    }
}

// The selected chapter is left as it was; the segue alone says that the introduction was chosen.
void ChapterCollectionViewController::selectIntroduction() {
    unwindToScripture(true);
}

void ChapterCollectionViewController::showVerseSelector() {
    screens::Navigator* shown = navigator();
    if (shown == nullptr) {
        return;
    }
    std::unique_ptr<screens::Screen> made = shown->instantiate(screens::SceneIds::verseCollectionViewController);
    auto* verses = dynamic_cast<VerseCollectionViewController*>(made.get());
    if (verses == nullptr) {
        return;
    }
    // The verse picker gets its chapter and book before it is pushed, while this function still
    // owns it.
    verses->setPopoverPresentation(mPopoverPresentation);
    verses->setSelectedChapter(mSelectedChapter);
    verses->setCurrentBook(mCurrentBook);
    // Without a navigation controller there is nothing to push onto.
    shown->push(std::move(made), *this);
}

bool ChapterCollectionViewController::canPerformUnwind(std::string_view action) const {
    return action == kVerseSelected;
}

void ChapterCollectionViewController::performUnwind(std::string_view action, const screens::Segue& segue) {
    // The source is checked by type as well as by action name, because the verse is read from it.
    // It is copied here first, since the next unwind has this screen, not the verse picker, as its
    // source.
    const auto* verses = dynamic_cast<const VerseCollectionViewController*>(segue.source);
    if (action != kVerseSelected || verses == nullptr) {
        return;
    }
    mSelectedVerse = verses->selectedVerse();
    unwindToScripture(false);
}

// Chooses among four segues by two questions: introduction or chapter, and whether the book was
// chosen on the way. Coming from the book picker, chapter 3 leaves by unwindBookAndChapter, so
// that the book is taken over too; otherwise by unwindChapter. The segue runs before the
// dismissal, while this screen can still serve as its source.
void ChapterCollectionViewController::unwindToScripture(bool introduction) {
    using screens::UnwindSegueIds;
    const std::string_view segue =
        introduction
            ? (mFromBookSelector ? UnwindSegueIds::unwindBookAndIntroduction : UnwindSegueIds::unwindIntroduction)
            : (mFromBookSelector ? UnwindSegueIds::unwindBookAndChapter : UnwindSegueIds::unwindChapter);
    if (screens::Navigator* shown = navigator()) {
        shown->performSegue(segue, *this);
    }
    dismissSelf();
}

void ChapterCollectionViewController::cancelPressed() {
    dismissSelf();
}

void ChapterCollectionViewController::dismissSelf() {
    // The whole picker closes, the book picker under this one too. After a
    // return the navigator has already closed it; a second dismissal finds
    // nothing to do.
    if (screens::Navigator* shown = navigator()) {
        shown->dismiss(screens::navigationControllerOrSelf(*this));
    }
}

} // namespace vellumry::navigation
