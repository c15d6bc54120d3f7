/*
 * Turns the span of verse numbers of one chapter into a grid of buttons and reports the one
 * pressed. The book and chapter have to be set before the first appearance, because the grid is
 * filled from them then. Each later appearance works out the range again and refills the grid only
 * if it differs from the stored one. A press stores the verse and then unwinds, so the screen
 * behind can read the choice; cancelling stores nothing.
 */
#include "app/screens/navigation/VerseCollectionViewController.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/screens/common/ButtonNames.h"
#include "app/screens/framework/NavigationController.h"
#include "app/screens/framework/Navigator.h"
#include "app/screens/framework/SceneIds.h"
#include "app/screens/navigation/FlowLayout.h"
#include "app/screens/navigation/PickerCells.h"
#include "app/screens/navigation/PickerGrid.h"
#include "app/screens/navigation/PickerLook.h"
#include "app/services/Scripture.h"
#include "common/utils/ALCStringUtils.h"
#include "scripture/library/ALSChapter.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace vellumry::navigation {

namespace {

// No chapter has nearly this many verses; a number far beyond (a fault in
// the edition's text) must not fill the window with buttons.
constexpr int64_t kMostVerseButtons = 1000;

} // namespace

// The collection is taken once, here; text direction, numerals and button styling all follow it
// even if the current collection changes later.
VerseCollectionViewController::VerseCollectionViewController(services::AppContext& context, QWidget* parent)
    : CommonViewController(context, parent) {
    mCollection = scripture().currentBookCollection();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mGrid = new PickerGrid(this);
    layout->addWidget(mGrid);
}

VerseCollectionViewController::~VerseCollectionViewController() = default;

ALSChapter* VerseCollectionViewController::selectedChapterObject() {
    if (mCurrentBook == nullptr) {
        return nullptr;
    }
    return mSelectedChapter == 0 ? mCurrentBook->currentCoreChapter()
                                 : mCurrentBook->chapter(static_cast<int32_t>(mSelectedChapter));
}

// The range is inclusive, so the count adds one: verses 3 to 7 give 1 - 3 + 7 = 5. Taking the last
// digits of the last verse lets a joined verse such as "16-17" end the range at 17.
VerseCollectionViewController::VerseRange VerseCollectionViewController::verseRange() {
    const ALSChapter* chapter = selectedChapterObject();
    if (chapter == nullptr) {
        return {};
    }
    const int64_t first = ALCStringUtils::getFirstDigitsAsInt(chapter->getFirstVerse());
    const int64_t last = ALCStringUtils::getLastDigitsAsInt(chapter->getLastVerse());
    return {first, last, 1 - first + last};
}

void VerseCollectionViewController::loadViewIfNeeded() {
    if (!mLoaded) {
        mLoaded = true;
        viewDidLoad();
    }
}

void VerseCollectionViewController::viewDidLoad() {
    mGrid->setMirrored(mCollection != nullptr && mCollection->isTextDirectionRTL());
    setUpPickerScreen(*this, *mGrid, "Selector_Verse", [this] { cancelPressed(); });
    const VerseRange range = verseRange();
    mNumberOfVerses = range.count;
    mFirstVerseNum = range.first;
    mLastVerseNum = range.last;
    reloadData();
}

// On the first appearance the load has just stored this same range, so the comparison finds no
// difference and the grid is filled once, not twice.
void VerseCollectionViewController::willAppear() {
    loadViewIfNeeded();
    CommonViewController::willAppear();
    adaptPickerToDevice(*this);
    const VerseRange range = verseRange();
    if (range != VerseRange{mFirstVerseNum, mLastVerseNum, mNumberOfVerses}) {
        mNumberOfVerses = range.count;
        mFirstVerseNum = range.first;
        mLastVerseNum = range.last;
        reloadData();
    }
    updatePreferredContentSize();
}

// The grid and mCells are emptied together, so that cells() lists only the current fill. Without
// services both stay empty, without even the arrow item.
void VerseCollectionViewController::reloadData() {
    ++mReloadCount;
    mGrid->clear();
    mCells.clear();
    if (scripture().services() == nullptr) {
        return;
    }
    FlowLayout& flow = mGrid->addSection(nullptr, {kItemSize, kItemSize});
    flow.addWidget(makeCell(-1));
    // A last verse below the first (a count below 0) shows the arrow item alone.
    const int64_t count = std::min(mNumberOfVerses, kMostVerseButtons);
    // Item 1 is the first verse itself: with a first verse of 3, items 1 to 5 become verses 3 to
    // 7. The cap limits the buttons only; for a range of 1 to 5000, numberOfVerses() still answers
    // 5000.
    for (int64_t item = 1; item <= count; ++item) {
        flow.addWidget(makeCell(mFirstVerseNum + item - 1));
    }
    updatePreferredContentSize();
}

// A verse of -1 marks the arrow item.
VerseCollectionViewCell* VerseCollectionViewController::makeCell(int64_t verse) {
    auto* cell = new VerseCollectionViewCell;
    cell->setVerse(verse);
    QPushButton& button = cell->verseButton();
    if (verse == -1) {
        button.setIcon(arrowIcon(button));
        screens::nameGlyphButton(button, tr("From the start of the chapter"));
    } else {
        const std::string number = std::to_string(verse);
        // Only the label is in the collection's numerals; the cell keeps the plain integer that a
        // press hands back.
        button.setText(QString::fromStdString(mCollection != nullptr ? mCollection->convertNumerals(number) : number));
        screens::nameInWords(button, tr("Verse %1").arg(button.text()));
    }
    styleNumberButton(button, *this, mCollection);
    connect(&button, &QPushButton::clicked, this, [this, cell] { verseButtonPressed(*cell); });
    mCells.push_back(cell);
    return cell;
}

void VerseCollectionViewController::updatePreferredContentSize() {
    setPreferredContentSize({kPopoverWidth, mGrid->contentHeight(kPopoverWidth)});
}

void VerseCollectionViewController::verseButtonPressed(const VerseCollectionViewCell& cell) {
    // The choice is stored before the segue, since the receiver reads it during the return. The
    // arrow's -1 is replaced by the first verse number and so never leaves the picker.
    mSelectedVerse = cell.verse() == -1 ? mFirstVerseNum : cell.verse();
    if (screens::Navigator* shown = navigator()) {
        shown->performSegue(screens::UnwindSegueIds::unwindVerse, *this);
    }
}

void VerseCollectionViewController::cancelPressed() {
    // Closes the whole presentation, the chapter picker too.
    if (screens::Navigator* shown = navigator()) {
        shown->dismiss(screens::navigationControllerOrSelf(*this));
    }
}

} // namespace vellumry::navigation
