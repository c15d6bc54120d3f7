// Text boxes of an imported document: a box's paragraphs follow the
// paragraph that holds the box, which keeps all its own words.
#include "builder/docx/ALSDocxHandler.h"

#include "builder/docx/ALSDocxFootnotes.h"
#include "scripture/library/ALSElements.h"

#include <utility>

// Inside boxes an element has to wait, because the paragraph holding the box is itself unfinished:
// at depth 1 it joins mBoxParagraphs[0], at depth 2 mBoxParagraphs[1]. Outside boxes it goes to
// the open footnote, else to the book.
void ALSDocxHandler::placeElement(std::unique_ptr<ALSElement> element) {
    const std::size_t depth = mParagraphsAroundBoxes.size();
    if (depth > 0) {
        mBoxParagraphs[depth - 1].push_back(std::move(element));
    } else if (mCurrentFootnote != nullptr) {
        mCurrentFootnote->getElements().add(std::move(element));
    } else {
        data().add(std::move(element));
    }
}

// Releases what the boxes of the paragraph at the present depth have gathered, so that paragraph
// must be placed first. mBoxParagraphs needs one entry more than there are open boxes.
void ALSDocxHandler::placeBoxParagraphs() {
    // The list is emptied before the loop, and placeElement then files one level further out: text
    // of a nested box moves from mBoxParagraphs[1] to mBoxParagraphs[0], and from there to the
    // footnote or book.
    std::vector<std::unique_ptr<ALSElement>> held = std::exchange(mBoxParagraphs[mParagraphsAroundBoxes.size()], {});
    for (std::unique_ptr<ALSElement>& element : held) {
        placeElement(std::move(element));
    }
}

// Sets the surrounding paragraph's state aside so that the box starts without its style, link,
// fields or table row. Whatever is saved here must be restored in closeTextBox. mCurrentFootnote
// stays, so a box in a note ends up in that note.
void ALSDocxHandler::openTextBox() {
    ParagraphAroundBox& around = mParagraphsAroundBoxes.emplace_back();
    around.paragraph = std::exchange(mCurrentPara, {});
    around.paraProps = std::exchange(mParaProps, {});
    around.runProps = std::exchange(mRunProps, {});
    around.runStyleId = std::exchange(mRunStyleId, {});
    around.runIsVerseNumber = std::exchange(mRunIsVerseNumber, false);
    around.hyperlink = std::exchange(mCurrentHyperlink, {});
    around.fields = std::exchange(mFields, {});
    around.inTable = std::exchange(mInTable, false);
    around.inDrawing = std::exchange(mInDrawing, false);
    around.needToStartTableCell = std::exchange(mNeedToStartTableCell, false);
    around.tableCellColumn = std::exchange(mTableCellColumn, 0);
    around.imageFilename = std::exchange(mCurrentImageFilename, {});
    around.numberingLevel = std::exchange(mCurrentNumberingLevelDef, nullptr);
    around.markRemoved = std::exchange(mParagraphMarkRemoved, false);
    around.joinsNext = std::exchange(mJoinsNextParagraph, false);
    mBoxParagraphs.emplace_back();
}

void ALSDocxHandler::closeTextBox() {
    if (mParagraphsAroundBoxes.empty()) {
        return;
    }
    // Words of the box outside any paragraph of it (a row left open, a last
    // paragraph whose mark was deleted) are a paragraph of their own.
    if (mCurrentPara.hasContents()) {
        if (mInTable) {
            addTableRow();
        } else {
            addPara(false);
        }
    }
    // Must run while this box is still counted in mParagraphsAroundBoxes, whose size picks the
    // list to release.
    placeBoxParagraphs();
    mBoxParagraphs.pop_back();
    ParagraphAroundBox& around = mParagraphsAroundBoxes.back();
    mCurrentPara = std::move(around.paragraph);
    mParaProps = std::move(around.paraProps);
    mRunProps = std::move(around.runProps);
    mRunStyleId = std::move(around.runStyleId);
    mRunIsVerseNumber = around.runIsVerseNumber;
    mCurrentHyperlink = std::move(around.hyperlink);
    mFields = std::move(around.fields);
    mInTable = around.inTable;
    mInDrawing = around.inDrawing;
    mNeedToStartTableCell = around.needToStartTableCell;
    mTableCellColumn = around.tableCellColumn;
    mCurrentImageFilename = std::move(around.imageFilename);
    mCurrentNumberingLevelDef = around.numberingLevel;
    mParagraphMarkRemoved = around.markRemoved;
    mJoinsNextParagraph = around.joinsNext;
    mParagraphsAroundBoxes.pop_back();
}
