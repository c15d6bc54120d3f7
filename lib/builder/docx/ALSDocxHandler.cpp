/*
 * Turns the element events of a word-processor part into scripture elements. Starts set state and
 * properties, ends write text and finish paragraphs. Text gathers in mCurrentPara with inline
 * markers until addPara or addTableRow makes an element of it. Run, paragraph, table and drawing
 * state lives in members that the matching ends reset, so events must come in document order.
 * Notes must be read before the text that refers to them, because a reference copies the note's
 * content on the spot. The end of the body settles chapter numbers and may turn the result into a
 * picture story.
 */
#include "builder/docx/ALSDocxHandler.h"

#include "builder/docx/ALCDocxNumberingDefinitions.h"
#include "builder/docx/ALCDocxRelationships.h"
#include "builder/docx/ALCDocxStyles.h"
#include "builder/docx/ALSDocxFootnotes.h"
#include "builder/docx/DocxLinks.h"
#include "builder/docx/DocxOnOff.h"
#include "builder/docx/DocxSymbols.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Regex.h"
#include "common/utils/TextCompare.h"
#include "common/utils/TextHelpers.h"
#include "common/utils/Utf8.h"
#include "scripture/library/ALSElements.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/SfmLiteralText.h"
#include "scripture/parser/sfm/SfmProblemText.h"

#include <cassert>
#include <utility>

#include <unicode/locid.h>
#include <unicode/unistr.h>

using vellumry::DocxOnOff;
using vellumry::equalsIgnoreCase;

namespace {

constexpr std::string_view kNonBreakingHyphen = "\xE2\x80\x91"; // U+2011
constexpr std::string_view kVideoPrefix = "VIDEO:";
constexpr std::string_view kFigure = "\\fig";

std::string toLower(std::string_view text) {
    std::string lower;
    // The root locale keeps the result independent of the user's language; under Turkish rules "I"
    // would become a dotless letter and miss its marker.
    icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
        .toLower(icu::Locale::getRoot())
        .toUTF8String(lower);
    return lower;
}

// The character style word processors give a link's text: the link itself
// says as much ("Hyperlink" in Word, "InternetLink" in LibreOffice).
bool isLinkStyle(std::string_view styleId) {
    return equalsIgnoreCase(styleId, "Hyperlink") || equalsIgnoreCase(styleId, "InternetLink");
}

// A missing attribute reads as empty text, so the callers' blank tests cover both cases.
std::string attribute(const vellumry::XmlAttributes& attributes, std::string_view name) {
    return attributes.getValue(name).value_or("");
}

// Removes every "\fig" and "\fig*".
std::string removeFigureMarkers(std::string_view text) {
    std::string result;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t found = text.find(kFigure, position);
        if (found == std::string_view::npos) {
            result.append(text.substr(position));
            break;
        }
        result.append(text.substr(position, found - position));
        // Steps over the marker and, in its closing form, the star. "\fig a.jpg\fig*" becomes "
        // a.jpg", and the caller trims the blank.
        position = found + kFigure.size();
        if (position < text.size() && text[position] == '*') {
            ++position;
        }
    }
    return result;
}

} // namespace

// --- Inputs -------------------------------------------------------------------

void ALSDocxHandler::startDocument() {
    // Reports the first missing input. The accessors below only assert these four, so they rely on
    // this check having come first. The note lists and the markers are not required here: their
    // absence is dealt with where they are used.
    if (mData == nullptr) {
        fail("No element list to read the document into");
    } else if (mStyles == nullptr) {
        fail("No styles given for the document");
    } else if (mNumDefs == nullptr) {
        fail("No numbering definitions given for the document");
    } else if (mRels == nullptr) {
        fail("No relationships given for the document");
    }
}

ALSElements& ALSDocxHandler::data() {
    assert(mData != nullptr);
    return *mData;
}

const ALCDocxStyles& ALSDocxHandler::styles() const {
    assert(mStyles != nullptr);
    return *mStyles;
}

const ALCDocxNumberingDefinitions& ALSDocxHandler::numbering() const {
    assert(mNumDefs != nullptr);
    return *mNumDefs;
}

const ALCDocxRelationships& ALSDocxHandler::relationships() const {
    assert(mRels != nullptr);
    return *mRels;
}

// --- Element starts -------------------------------------------------------------

void ALSDocxHandler::onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) {
    // Skipping counts depth: the element that begins it makes 1, each start inside adds one and
    // each end takes one off, until 0 ends it. Inside a skipped element the other two tests do not
    // run, so an equation nested in another is reported once.
    if (mSkipDepth > 0 || mAlternates.isBranchToSkip(name, attributes) || isLeftOut(name)) {
        ++mSkipDepth;
        return;
    }
    // In a table w:p clears nothing, because the paragraphs of a row gather in one text until the
    // row ends.
    if (equalsIgnoreCase(name, "w:p") && !isInTable()) {
        mParagraphMarkRemoved = false;
        // After a paragraph whose mark was removed, its text is kept and this paragraph adds to
        // it. The exchange uses the flag up, so the joining reaches one paragraph further unless
        // this mark is removed as well.
        if (!std::exchange(mJoinsNextParagraph, false)) {
            mCurrentPara.clear();
        }
    } else if (equalsIgnoreCase(name, "w:tbl") || equalsIgnoreCase(name, "w:tr")) {
        // No paragraph follows to join with, and the start of a row clears mCurrentPara, so the
        // waiting text must become an element now.
        finishJoinedParagraph();
    }
    if (equalsIgnoreCase(name, "w:pStyle")) {
        const std::string value = attribute(attributes, "w:val");
        // A blank value becomes the empty id, which is also entered among the used styles.
        const std::string styleId = ALCStringUtils::isNotBlank(value) ? value : std::string();
        mCurrentPara.setStyleId(styleId);
        mResults->usedParaStyles.insert(styleId);
        return;
    }
    // The run properties of the paragraph mark format only the mark itself.
    if (equalsIgnoreCase(getParentTag(), "w:rPr") && equalsIgnoreCase(getGrandparentTag(), "w:pPr")) {
        // Otherwise bold set on the mark would stay in mRunProps and format the first run. The
        // return stands after isLeftOut, which still has to see a deleted mark.
        return;
    }
    startRunOrParagraphElement(name, attributes);
}

// More than a test: it also notes a removed paragraph mark and reports what is lost. It must
// therefore run once per element. Deleted and moved text goes without a report, as it is not part
// of the accepted document.
bool ALSDocxHandler::isLeftOut(const std::string& name) {
    // Tracked changes read as accepted: deleted text and text moved away
    // from here are not shown.
    if (equalsIgnoreCase(name, "w:del") || equalsIgnoreCase(name, "w:moveFrom")) {
        // A paragraph mark deleted or moved away: the paragraph runs on
        // into the next.
        if (equalsIgnoreCase(getParentTag(), "w:rPr") && equalsIgnoreCase(getGrandparentTag(), "w:pPr")) {
            mParagraphMarkRemoved = true;
        }
        return true;
    }
    if (equalsIgnoreCase(name, "m:oMathPara") || equalsIgnoreCase(name, "m:oMath")) {
        leaveOut("an equation");
        return true;
    }
    if (equalsIgnoreCase(name, "c:chart")) {
        leaveOut("a chart");
        return true;
    }
    if (equalsIgnoreCase(name, "dgm:relIds")) {
        leaveOut("a diagram (SmartArt)");
        return true;
    }
    return false;
}

// Adds one sentence for the user, such as "The document: a chart was left out, at the start of a
// paragraph." The excerpt comes from the text gathered so far, so it shows what stands before the
// lost item.
void ALSDocxHandler::leaveOut(std::string_view what) {
    std::string sentence =
        (mPartName.empty() ? std::string("The document") : vellumry::text::controlsEscaped(mPartName)) + ": " +
        std::string(what) + " was left out, ";
    sentence += mCurrentPara.hasContents()
                    ? "in the paragraph that begins " + vellumry::quotedExcerpt(mCurrentPara.getContentsAsString())
                    : "at the start of a paragraph";
    mResults->leftOut.push_back(sentence + ".");
}

void ALSDocxHandler::startRunOrParagraphElement(const std::string& name, const vellumry::XmlAttributes& attributes) {
    // Read once for the whole chain, in which the first matching branch wins. Tests on the parent
    // tag stand among tests on the name, so moving a branch can change which one takes an element.
    const std::string value = attribute(attributes, "w:val");
    if (equalsIgnoreCase(name, "w:rStyle")) {
        // Cleared first, so that a link style or a blank value leaves the run without a style, and
        // thus not a verse number either.
        mRunStyleId.clear();
        if (ALCStringUtils::isNotBlank(value) && !isLinkStyle(value)) {
            mRunStyleId = value;
            mResults->usedCharStyles.insert(value);
        }
        mRunIsVerseNumber = isVerseNumberStyle(mRunStyleId);
    } else if (equalsIgnoreCase(name, "w:b")) {
        // The element's presence alone does not decide: in this format a value of "0" turns bold
        // off, so the attributes are read.
        mRunProps.setBold(DocxOnOff::isPropertyOn(attributes));
    } else if (equalsIgnoreCase(name, "w:i")) {
        mRunProps.setItalic(DocxOnOff::isPropertyOn(attributes));
    } else if (equalsIgnoreCase(name, "w:strike")) {
        mRunProps.setStrikethrough(DocxOnOff::isPropertyOn(attributes));
    } else if (equalsIgnoreCase(name, "w:u")) {
        mRunProps.setUnderline(DocxOnOff::isPropertyOn(attributes));
    } else if (equalsIgnoreCase(name, "w:footnote")) {
        startNote(mFootnotes, attributes);
    } else if (equalsIgnoreCase(name, "w:endnote")) {
        startNote(mEndnotes, attributes);
    } else if (equalsIgnoreCase(name, "w:footnoteReference")) {
        addNoteReference(mFootnotes, "f", attributes);
    } else if (equalsIgnoreCase(name, "w:endnoteReference")) {
        addNoteReference(mEndnotes, "fe", attributes);
    } else if (equalsIgnoreCase(name, "w:highlight")) {
        if (ALCStringUtils::isNotBlank(value)) {
            mRunProps.setHighlightColor(value);
        }
    } else if (equalsIgnoreCase(name, "w:hyperlink")) {
        startHyperlink(attributes);
    } else if (equalsIgnoreCase(getParentTag(), "w:numPr")) {
        if (equalsIgnoreCase(name, "w:ilvl")) {
            // Levels count from 0 here; getParagraphMarker adds 1 for the marker.
            mParaProps.getNumberedListProperties().setIndentLevel(ALCStringUtils::getIntFromString(value));
        } else if (equalsIgnoreCase(name, "w:numId")) {
            mParaProps.getNumberedListProperties().setNumId(value);
        }
    } else if (equalsIgnoreCase(getParentTag(), "w:pPr")) {
        if (equalsIgnoreCase(name, "w:ind")) {
            const std::string firstLine = attribute(attributes, "w:firstLine");
            if (ALCStringUtils::isNotBlank(firstLine)) {
                mParaProps.getIndent().setFirstLineIndent(firstLine);
            }
        } else if (equalsIgnoreCase(name, "w:jc") && ALCStringUtils::isNotBlank(value)) {
            mParaProps.setAlign(value);
        }
    } else if (equalsIgnoreCase(name, "w:br")) {
        const std::string type = attribute(attributes, "w:type");
        if (type == "column") {
            // The text goes on in the next column: its words stay apart.
            addPlainText(" ");
        } else if (type == "page" && mParagraphsAroundBoxes.empty()) {
            addPageBreak();
        } else {
            // A text box has no pages: a page break in it is a line break.
            addLineBreak();
        }
    } else if (equalsIgnoreCase(name, "w:cr")) {
        addLineBreak();
    } else if (equalsIgnoreCase(name, "w:sym")) {
        addSymbol(attributes);
    } else if (equalsIgnoreCase(name, "w:txbxContent")) {
        openTextBox();
    } else if (equalsIgnoreCase(name, "w:fldChar")) {
        // A field runs from begin through its instruction to separate, then through its shown
        // result to end. The separated flag tells the two halves apart when w:instrText arrives.
        const std::string type = attribute(attributes, "w:fldCharType");
        if (type == "begin") {
            startField();
        } else if (type == "separate") {
            separateField();
        } else if (type == "end") {
            endField();
        }
    } else if (equalsIgnoreCase(name, "w:fldSimple")) {
        // The short form carries its instruction in an attribute, so the field is opened and
        // separated at once and its content is the result. startField must have put the new field
        // at the back of mFields before the instruction is set.
        startField();
        mFields.back().instruction = attribute(attributes, "w:instr");
        separateField();
    } else if (equalsIgnoreCase(name, "w:tab")) {
        // A tab character in a run (not a tab stop) keeps the words apart.
        if (equalsIgnoreCase(getParentTag(), "w:r")) {
            addPlainText(" ");
        }
    } else if (equalsIgnoreCase(name, "w:drawing")) {
        // Lets a:blip and a:xfrm count only within a drawing.
        mInDrawing = true;
    } else if (equalsIgnoreCase(name, "v:imagedata")) {
        const std::string id = attribute(attributes, "r:id");
        if (ALCStringUtils::isNotBlank(id)) {
            addImage(id);
        }
    } else if (equalsIgnoreCase(name, "a:blip") && mInDrawing) {
        // A picture kept in the document, or else one only linked to.
        const std::string embedded = attribute(attributes, "r:embed");
        const std::string id = ALCStringUtils::isNotBlank(embedded) ? embedded : attribute(attributes, "r:link");
        if (ALCStringUtils::isNotBlank(id)) {
            addImage(id);
        }
    } else if (equalsIgnoreCase(name, "a:xfrm") && mInDrawing) {
        const std::string rotation = attribute(attributes, "rot");
        // Rotation comes in 60000ths of a degree: 5400000 / 60000.0 is 90 degrees. It goes to the
        // picture read earlier in the same drawing; with none yet, the name is empty and
        // addImageTransform drops it.
        if (ALCStringUtils::isNotBlank(rotation)) {
            addImageTransform(mCurrentImageFilename, ALCStringUtils::getIntFromString(rotation) / 60000.0);
        }
    } else if (equalsIgnoreCase(name, "w:tbl")) {
        mInTable = true;
    } else if (equalsIgnoreCase(name, "w:tr")) {
        // A row starts with empty text and its columns count from 0 again.
        mCurrentPara.clear();
        mTableCellColumn = 0;
    } else if (equalsIgnoreCase(name, "w:tc")) {
        // The cell marker waits for the first text, because it depends on the alignment, which the
        // paragraph inside the cell gives.
        mNeedToStartTableCell = true;
    }
}

void ALSDocxHandler::startNote(ALSDocxFootnotes* notes, const vellumry::XmlAttributes& attributes) {
    const std::string id = attribute(attributes, "w:id");
    // A note without an id could not be referred to, so it is not entered.
    if (!ALCStringUtils::isNotBlank(id)) {
        return;
    }
    if (notes == nullptr) {
        fail("No note list to read the notes into");
        return;
    }
    // From here until the note's end, paragraphs belong to this note and do not open a chapter in
    // addPara.
    mCurrentFootnote = &notes->add(id);
    mCurrentPara.clear();
}

void ALSDocxHandler::addNoteReference(const ALSDocxFootnotes* notes, std::string_view marker,
                                      const vellumry::XmlAttributes& attributes) {
    const std::string id = attribute(attributes, "w:id");
    // A missing list, a blank id and an unknown id all end the same way: the reference leaves
    // nothing in the text.
    const ALSDocxFootnote* note = notes != nullptr && ALCStringUtils::isNotBlank(id) ? notes->getFromId(id) : nullptr;
    if (note == nullptr) {
        return;
    }
    // A note stands in one paragraph of the page: its later paragraphs
    // follow its first after a blank rather than being lost.
    std::string text;
    for (const ALSElement& element : note->getElements()) {
        if (element.hasContent()) {
            text.append(text.empty() ? "" : " ").append(element.getContent());
        }
    }
    // A footnote with the paragraphs "a" and "b" becomes "\f + \ft a b\f*"; an endnote has "fe" in
    // place of "f".
    mCurrentPara.getContents().append("\\").append(marker).append(" + \\ft ").append(text);
    mCurrentPara.getContents().append("\\").append(marker).append("*");
}

void ALSDocxHandler::startHyperlink(const vellumry::XmlAttributes& attributes) {
    const std::string id = attribute(attributes, "r:id");
    if (!ALCStringUtils::isNotBlank(id)) {
        return;
    }
    const ALCDocxRelationship* relationship = relationshipOf(id, "hyperlink");
    const std::optional<std::string> target = relationship != nullptr ? relationship->getTarget() : std::nullopt;
    // Other targets (files, programs, places in the document) keep only
    // their text.
    if (target && vellumry::isDocxLinkAddress(*target) && !isInLink()) {
        // The stored address doubles as the sign of an open link: the end of w:hyperlink adds
        // "](address)" only if it is set, so it must be set together with the bracket.
        mCurrentHyperlink = vellumry::docxLinkAddressForContent(*target);
        mCurrentPara.getContents().append("[");
    }
}

void ALSDocxHandler::addPageBreak() {
    // The text before the break must become an element first, so that it stays in the old chapter.
    // The page break mark is set last because addPara clears the paragraph; it keeps the empty
    // rest of the paragraph from turning into a blank one.
    addPara(NO_BLANK_PARA);
    startChapter(ChapterStart::PAGE_BREAK);
    mCurrentPara.addContentType(ALSDocxParagraphContentType::PAGE_BREAK);
}

// --- Element ends ---------------------------------------------------------------

void ALSDocxHandler::onEndElement(const std::string& name, const std::string& text) {
    // Mirrors the count in onStartElement; the end that brings it to 0 is that of the element
    // where skipping began.
    if (mSkipDepth > 0) {
        --mSkipDepth;
        return;
    }
    if (const std::optional<std::string> unread = mAlternates.unreadAtEnd(name)) {
        leaveOut("content that only a word processor reading " + *unread + " shows");
        return;
    }
    if (equalsIgnoreCase(name, "w:t")) {
        // By now the paragraph's alignment is known, so the cell marker can be written ahead of
        // its first text.
        if (mNeedToStartTableCell) {
            startTableCell();
        }
        addText(text);
    } else if (equalsIgnoreCase(name, "w:p")) {
        // Nothing is added yet: the text stays in mCurrentPara for the next w:p. A paragraph in a
        // table is not added here either, as its text waits for the end of the row.
        if (!isInTable() && mParagraphMarkRemoved) {
            mJoinsNextParagraph = true;
        } else if (!isInTable()) {
            // Such a paragraph has already had its effect as a chapter start and should not leave
            // a blank paragraph behind it.
            const bool onlyPageBreak = !mCurrentPara.hasContents() &&
                                       mCurrentPara.hasContentType(ALSDocxParagraphContentType::PAGE_BREAK);
            addPara(!onlyPageBreak);
        }
        // Reset even when the text is kept for joining, so a joined paragraph takes its style and
        // properties from the last of its parts.
        mParaProps.clear();
        mCurrentNumberingLevelDef = nullptr;
        mCurrentPara.setStyleId("");
    } else if (equalsIgnoreCase(name, "w:r")) {
        // Formatting ends with the run; without this, bold would spread to the following runs.
        mRunProps.clear();
        mRunStyleId.clear();
        mRunIsVerseNumber = false;
    } else if (equalsIgnoreCase(name, "w:hyperlink")) {
        if (ALCStringUtils::isNotBlank(mCurrentHyperlink)) {
            mCurrentPara.getContents().append("](").append(mCurrentHyperlink).append(")");
            mCurrentHyperlink.clear();
        }
    } else if (equalsIgnoreCase(name, "w:body")) {
        // A last paragraph may still be waiting for one to join. It has to be added before
        // endOfDocument looks through the elements.
        finishJoinedParagraph();
        endOfDocument();
    } else if (equalsIgnoreCase(name, "w:drawing")) {
        mInDrawing = false;
        // A rotation in a later drawing must not be given to this picture.
        mCurrentImageFilename.clear();
    } else if (equalsIgnoreCase(name, "w:footnote") || equalsIgnoreCase(name, "w:endnote")) {
        // Must come before the note is let go, or its last paragraph would be handled as one of
        // the body.
        finishJoinedParagraph();
        mCurrentFootnote = nullptr;
    } else if (equalsIgnoreCase(name, "w:tbl")) {
        mInTable = false;
    } else if (equalsIgnoreCase(name, "w:tr")) {
        addTableRow();
    } else if (equalsIgnoreCase(name, "w:tc")) {
        mNeedToStartTableCell = false;
    } else if (equalsIgnoreCase(name, "w:noBreakHyphen")) {
        mCurrentPara.getContents().append(kNonBreakingHyphen);
    } else if (equalsIgnoreCase(name, "w:instrText")) {
        // Instruction text may come in several pieces, which are joined. Once the innermost field
        // is separated, further instruction text is ignored.
        if (!mFields.empty() && !mFields.back().separated) {
            mFields.back().instruction += text;
        }
    } else if (equalsIgnoreCase(name, "w:fldSimple")) {
        endField();
    } else if (equalsIgnoreCase(name, "w:txbxContent")) {
        closeTextBox();
    }
}

// --- Text and spans -------------------------------------------------------------

void ALSDocxHandler::addText(std::string_view text) {
    // A verse number run that holds more than a number, such as "1 In", is refused by
    // addVerseNumber and written as ordinary text.
    if (mRunIsVerseNumber && addVerseNumber(text)) {
        return;
    }
    appendInSpans(text, true);
}

bool ALSDocxHandler::isVerseNumberStyle(std::string_view styleId) const {
    // Without a marker list no style can stand for a verse number. The answer is kept in
    // mRunIsVerseNumber for the run, so the lookup is made once per w:rStyle.
    if (styleId.empty() || mMarkers == nullptr) {
        return false;
    }
    const ALCDocxStyle* style = styles().getFromStyleId(styleId);
    return style != nullptr &&
           mMarkers->getMarkerTypes(toLower(style->getName())).contains(ALSSfmMarkerType::VERSE_NUMBER);
}

// Writes text as a verse number and returns whether it was used up. Word processors may split a
// number over runs: "1" gives "\v 1 ", and a directly following "2" turns that into "\v 12 ".
bool ALSDocxHandler::addVerseNumber(std::string_view text) {
    const std::string_view number = vellumry::text::trimBlanks(text);
    if (number.find_first_of(" \t\r\n") != std::string_view::npos) {
        return false;
    }
    std::string& contents = mCurrentPara.getContents();
    // True only when nothing was written since the last number. The paragraph count is compared
    // too, because a later paragraph could by chance have the same length.
    const bool afterNumber = mVerseNumberPara == mParaCount && mVerseNumberEnd == contents.size();
    if (number.empty()) {
        // The blank after a number belongs to its marker.
        return afterNumber;
    }
    // Takes off the closing blank so that the digits join; it is added again below.
    if (afterNumber && contents.ends_with(' ')) {
        contents.pop_back();
    } else {
        contents.append("\\v ");
    }
    vellumry::appendLiteralSfmText(contents, number);
    contents.push_back(' ');
    mVerseNumberEnd = contents.size();
    mVerseNumberPara = mParaCount;
    mCurrentPara.addContentType(ALSDocxParagraphContentType::TEXT);
    // Numbers inside notes do not count as verses of the text.
    if (mCurrentFootnote == nullptr) {
        mVerseSeen = true;
    }
    return true;
}

void ALSDocxHandler::appendInSpans(std::string_view piece, bool typedText) {
    // Each piece opens and closes its own spans, so no span stays open across runs, cells or
    // paragraphs.
    appendStartCharStyleSpan();
    if (typedText) {
        // What the writer typed stays text, whatever it looks like.
        vellumry::appendLiteralSfmText(mCurrentPara.getContents(), piece);
    } else {
        // Markers written by this class go in as they are; treated as literal text they would lose
        // their meaning.
        mCurrentPara.getContents().append(piece);
    }
    mCurrentPara.addContentType(ALSDocxParagraphContentType::TEXT);
    appendEndCharStyleSpan();
}

void ALSDocxHandler::addLineBreak() {
    if (mNeedToStartTableCell) {
        startTableCell();
    }
    // The blank ends the marker's name: the word after the break stays a
    // word of its own.
    appendInSpans("\\zbr ", false);
}

void ALSDocxHandler::addSymbol(const vellumry::XmlAttributes& attributes) {
    const std::string code = attribute(attributes, "w:char");
    const std::optional<char32_t> character = vellumry::docxSymbolCharacter(attribute(attributes, "w:font"), code);
    // A symbol that cannot be resolved is reported instead of replaced by a guess, and it starts
    // no table cell.
    if (!character) {
        leaveOut("a symbol whose code " + vellumry::quotedExcerpt(code) + " names no character");
        return;
    }
    if (mNeedToStartTableCell) {
        startTableCell();
    }
    appendInSpans(vellumry::utf8::encode(*character), true);
}

// For blanks that stand in for tabs and column breaks: they get no spans, as formatting means
// nothing on them.
void ALSDocxHandler::addPlainText(std::string_view text) {
    if (mNeedToStartTableCell) {
        startTableCell();
    }
    mCurrentPara.getContents().append(text);
    mCurrentPara.addContentType(ALSDocxParagraphContentType::TEXT);
}

// Opens spans from the outside in: character style, underline, then bold or italic. Bold and
// italic together share one marker, so they are tested first.
void ALSDocxHandler::appendStartCharStyleSpan() {
    if (ALCStringUtils::isNotBlank(mRunStyleId)) {
        appendSpanStart(getCharacterStyleMarker(mRunStyleId));
    }
    if (mRunProps.isUnderline()) {
        appendSpanStart("ul");
    }
    if (mRunProps.isBold() && mRunProps.isItalic()) {
        appendSpanStart("bdit");
    } else if (mRunProps.isBold()) {
        appendSpanStart("bd");
    } else if (mRunProps.isItalic()) {
        appendSpanStart("it");
    }
}

void ALSDocxHandler::appendEndCharStyleSpan() {
    if (mRunProps.isBold() && mRunProps.isItalic()) {
        appendSpanEnd("bdit");
    } else if (mRunProps.isItalic()) {
        appendSpanEnd("it");
    } else if (mRunProps.isBold()) {
        appendSpanEnd("bd");
    }
    if (mRunProps.isUnderline()) {
        appendSpanEnd("ul");
    }
    if (ALCStringUtils::isNotBlank(mRunStyleId)) {
        appendSpanEnd(getCharacterStyleMarker(mRunStyleId));
    }
}

void ALSDocxHandler::appendSpanStart(std::string_view marker) {
    // The blank ends the marker's name and is not part of the text.
    mCurrentPara.getContents().append("\\").append(marker).append(" ");
}

void ALSDocxHandler::appendSpanEnd(std::string_view marker) {
    mCurrentPara.getContents().append("\\").append(marker).append("*");
}

std::string ALSDocxHandler::removeLinks(std::string_view text) {
    // The shortest match is taken, so two links in one text are replaced separately: "[a](b)
    // [c](d)" becomes "a c".
    static const vellumry::Regex link(R"(\[(.*?)\]\((.*?)\))");
    return link.replaceAll(text, [](const vellumry::RegexMatch& match) { return std::string(match.group(1)); });
}

// --- Pictures -------------------------------------------------------------------

const ALCDocxRelationship* ALSDocxHandler::relationshipOf(std::string_view id, std::string_view kind) {
    // The part's own relationship wins, whatever its type.
    if (const ALCDocxRelationship* own = relationships().getFromId(id)) {
        return own;
    }
    // Some writers give a note's pictures and links only among the main
    // document's relationships; one of the right kind there is taken.
    const ALCDocxRelationship* borrowed = mMainRels != nullptr ? mMainRels->getFromId(id) : nullptr;
    // Ids are unique only within one part, so the same id may mean something else in the main
    // document. The type must end in the wanted kind, for example "/image".
    if (borrowed == nullptr || !borrowed->getType() || !borrowed->getType()->ends_with("/" + std::string(kind))) {
        return nullptr;
    }
    mResults->borrowedRelationships.insert(std::string(id));
    return borrowed;
}

void ALSDocxHandler::addImage(std::string_view relationshipId) {
    const ALCDocxRelationship* relationship = relationshipOf(relationshipId, "image");
    // Without a usable target the picture is recorded as missing and leaves no figure in the text.
    if (relationship == nullptr || !ALCStringUtils::isNotBlank(relationship->getTarget())) {
        mPictures->addMissing(mPartName, relationshipId);
        return;
    }
    // A target is relative to the part that owns the relationship, so a borrowed one is resolved
    // against the main part.
    const bool borrowed = relationships().getFromId(relationshipId) == nullptr;
    const std::string filename = mPictures->nameOf(borrowed ? mMainPartName : mPartName, *relationship);
    // The picture may be the first thing in the document, and its paragraph is added later, so the
    // chapter element has to go in ahead of it.
    startChapterOneBeforeFirstParagraph();
    mCurrentPara.getContents().append(vellumry::DocxPictureNames::figureOf(filename));
    mCurrentPara.addContentType(ALSDocxParagraphContentType::IMAGE);
    // Kept for a rotation that may follow in the same drawing.
    mCurrentImageFilename = filename;
}

void ALSDocxHandler::addImageTransform(std::string_view filename, double degrees) {
    if (ALCStringUtils::isNotBlank(filename)) {
        ALCImageTransform transform;
        transform.setFilename(filename);
        transform.setRotation(degrees);
        mResults->imageTransforms.push_back(transform);
    }
}

// --- Paragraphs, rows and chapters ------------------------------------------------

void ALSDocxHandler::startChapterOneBeforeFirstParagraph() {
    // Does nothing once a paragraph was finished or a chapter begun, so it can be called before
    // any content.
    if (mParaCount == 0 && mChapterIndex == 0) {
        startChapter(1, ChapterStart::FIRST_PARAGRAPH);
    }
}

// Picks the marker by letting later rules override earlier ones: style or alignment, then list,
// then heading or a style named like a known marker. It also sets mCurrentNumberingLevelDef, so
// the paragraph's properties must still be in place when it is called.
std::string ALSDocxHandler::getParagraphMarker(const std::string& styleId) {
    std::string marker = "p";
    const ALCDocxStyle* style = nullptr;
    // An id that names no known style leaves the pointer null and is treated like a paragraph
    // without a style.
    if (ALCStringUtils::isNotBlank(styleId) && (style = styles().getFromStyleId(styleId)) != nullptr) {
        marker = "p_" + styleId;
    } else {
        style = styles().getDefaultStyle(ALCDocxStyleType::PARAGRAPH);
        // Without a first-line indent in either the paragraph or the default style, the paragraph
        // counts as a flush one. Alignment below overrides this.
        if (style != nullptr && !mParaProps.getIndent().hasFirstLineIndent() &&
            !style->getParaProperties().getIndent().hasFirstLineIndent()) {
            marker = "m";
        }
        const std::string& align = mParaProps.getAlign();
        if (equalsIgnoreCase(align, "center")) {
            marker = "pc";
        } else if (equalsIgnoreCase(align, "right") || equalsIgnoreCase(align, "end")) {
            marker = "pr";
        }
    }
    const ALCDocxNumberingProperties& numbering = mParaProps.getNumberedListProperties();
    mCurrentNumberingLevelDef = this->numbering().getLevelDefinition(numbering.getNumId(), numbering.getIndentLevel());
    if (mCurrentNumberingLevelDef != nullptr) {
        // Level 0 of an ordered list gives "zoli1", and level 1 of a bulleted one "zuli2".
        marker = std::string(mCurrentNumberingLevelDef->isOrderedFormat() ? "zoli" : "zuli") +
                 std::to_string(numbering.getIndentLevel() + 1);
    }
    // Headings are known by their style id, and they win over list numbering.
    if (equalsIgnoreCase(styleId, "Heading1")) {
        marker = "s1";
    } else if (equalsIgnoreCase(styleId, "Heading2")) {
        marker = "s2";
    } else if (equalsIgnoreCase(styleId, "Heading3")) {
        marker = "s3";
    } else if (style != nullptr && mMarkers != nullptr) {
        // The display name is compared, so a style named "Q1" gives the marker "q1" if the list
        // knows it. This covers the default style too, when the paragraph has none of its own.
        const std::string lowerName = toLower(style->getName());
        if (mMarkers->getFromName(lowerName) != nullptr) {
            marker = lowerName;
        }
    }
    return marker;
}

void ALSDocxHandler::finishJoinedParagraph() {
    // The flag is used up even when there is no text, so a later paragraph is not joined by
    // mistake.
    if (std::exchange(mJoinsNextParagraph, false) && mCurrentPara.hasContents()) {
        addPara(false);
    }
}

void ALSDocxHandler::addPara(bool allowBlank) {
    // Has to come before the text is read, as closing a link adds to it.
    closeFieldLinks();
    const std::string text = mCurrentPara.getContentsAsString();
    const std::string marker = getParagraphMarker(mCurrentPara.getStyleId());
    // Taken before the count changes. Paragraphs of notes are excluded, since a note must not open
    // a chapter.
    const bool isFirst = mParaCount == 0 && mChapterIndex == 0 && mCurrentFootnote == nullptr;
    const std::string_view trimmed = vellumry::text::trimBlanks(text);
    // A chapter style with other text, such as "Chapter 3", is not a number and goes on as an
    // ordinary paragraph. A number at the very start opens its own chapter, so no chapter is added
    // for the first paragraph.
    if (marker == "c" && ALCStringUtils::isPositiveInteger(trimmed)) {
        const int32_t number = ALCStringUtils::getIntFromString(trimmed);
        ALSElement* last = data().getLastElement();
        if (last != nullptr && last->getMarker() == "c") {
            // Directly after a page break: the chapter has begun already.
            last->setContent(std::to_string(number));
        } else {
            startChapter(number, ChapterStart::NUMBER);
        }
    } else {
        if (isFirst) {
            startChapter(ChapterStart::FIRST_PARAGRAPH);
        }
        if (ALCStringUtils::isNotBlank(text)) {
            // "VIDEO: [a](b)" becomes a video element with the content "a": the prefix, the link's
            // address and the outer blanks are dropped.
            if (text.starts_with(kVideoPrefix)) {
                addElement("video", vellumry::text::trimBlanks(removeLinks(text.substr(kVideoPrefix.size()))));
                mResults->hasVideo = true;
            } else {
                addElement(marker, text);
            }
        } else if (allowBlank) {
            addElement("b", "");
        }
    }
    mCurrentPara.clear();
    // Counts finished paragraphs, including those that added no element; addVerseNumber uses the
    // count to tell paragraphs apart.
    ++mParaCount;
    placeBoxParagraphs();
}

void ALSDocxHandler::addTableRow() {
    closeFieldLinks();
    startChapterOneBeforeFirstParagraph();
    // The whole row is one element, with its cells marked inside: "\tc1 a\tc2 b".
    addElement("tr", mCurrentPara.getContentsAsString());
    mCurrentPara.clear();
    ++mParaCount;
    placeBoxParagraphs();
}

void ALSDocxHandler::startTableCell() {
    // A link must not reach from one cell into the next, so it is closed before the marker.
    closeFieldLinks();
    const std::string& align = mParaProps.getAlign();
    const std::string marker = align == "right" || align == "end" ? "tcr" : "tc";
    mCurrentPara.getContents().append("\\").append(marker).append(std::to_string(mTableCellColumn + 1)).append(" ");
    ++mTableCellColumn;
    mNeedToStartTableCell = false;
}

void ALSDocxHandler::startChapter(ChapterStart how) {
    // Counts on from the last chapter: after an explicit 5, the next page break starts 6.
    startChapter(mChapterIndex + 1, how);
}

void ALSDocxHandler::startChapter(int32_t number, ChapterStart how) {
    // Keyed by the element's address, so the list must not move its elements while these entries
    // are in use.
    mChapterStarts[&data().add(ALSElement("c", number, ""))] = how;
    mChapterIndex = number;
}

void ALSDocxHandler::addElement(std::string_view marker, std::string_view content) {
    placeElement(std::make_unique<ALSElement>(marker, "", content));
}

// --- Picture stories --------------------------------------------------------------

void ALSDocxHandler::endOfDocument() {
    // Comes first because the step after it may rename chapter elements and remove blank ones. A
    // book type already set to something other than a picture story skips that step.
    numberChaptersAsTheDocumentDoes();
    if (mResults->bookType == ALSBookType::UNDEFINED || mResults->bookType == ALSBookType::PICTURE_STORY) {
        detectPictureStoryBook();
    }
}

void ALSDocxHandler::detectPictureStoryBook() {
    ALSElements& elements = data();
    if (mResults->bookType == ALSBookType::UNDEFINED) {
        bool contentSeen = false;
        int32_t chapters = 0;
        int32_t pictures = 0;
        for (const ALSElement& element : elements) {
            if (element.getMarker() == "c") {
                contentSeen = false;
                ++chapters;
            } else if (element.hasContent()) {
                // A picture counts only as the first content of its chapter, so a chapter with
                // several pictures adds at most one.
                if (element.getContent().starts_with(kFigure) && !contentSeen) {
                    ++pictures;
                }
                contentSeen = true;
            }
        }
        // At least three quarters of the chapters must open with a picture: with 4 chapters, 3
        // pictures suffice (3.0 <= 3) and 2 do not.
        const bool isPictureStory = chapters * 0.75 <= static_cast<double>(pictures);
        mResults->bookType = isPictureStory ? ALSBookType::PICTURE_STORY : ALSBookType::DEFAULT;
    }
    if (mResults->bookType != ALSBookType::PICTURE_STORY) {
        return;
    }
    // Set from a page's start until its first text. A picture does not end it, so in the order
    // page, blank, picture, blank, text, blank the first two blanks go and the last one stays.
    bool afterPage = false;
    std::vector<const ALSElement*> blanksAfterPage;
    for (ALSElement& element : elements) {
        if (element.getMarker() == "c") {
            element.setMarker("page");
            afterPage = true;
        } else if (element.hasContent() && element.getContent().starts_with(kFigure)) {
            element.setContent(vellumry::text::trimBlanks(removeFigureMarkers(element.getContent())));
            element.setMarker("img");
        } else if (element.getMarker() == "b") {
            if (afterPage) {
                blanksAfterPage.push_back(&element);
            }
        } else {
            afterPage = false;
        }
    }
    // Removed only now, because taking elements out during the loop above would disturb its
    // iteration.
    for (const ALSElement* blank : blanksAfterPage) {
        elements.remove(blank);
    }
}
