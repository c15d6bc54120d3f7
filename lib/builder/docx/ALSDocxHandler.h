#pragma once

#include "builder/docx/ALCDocxParaProperties.h"
#include "builder/docx/ALCDocxRunProperties.h"
#include "builder/docx/ALSDocxParagraph.h"
#include "builder/docx/ALSDocxReadResults.h"
#include "builder/docx/DocxAlternateContent.h"
#include "builder/docx/DocxPictureNames.h"
#include "common/config/ALCImageTransform.h"
#include "common/xml/ALCXmlHandler.h"
#include "scripture/library/ALSBookType.h"
#include "scripture/library/ALSElement.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class ALCDocxNumberingDefinitions;
class ALCDocxNumberingLevelDefinition;
class ALCDocxRelationship;
class ALCDocxRelationships;
class ALCDocxStyles;
class ALSDocxFootnote;
class ALSDocxFootnotes;
class ALSElements;
class ALSMarkers;

// Reads one part of a DOCX book (its footnotes part, its endnotes part or its
// main document) into SFM elements. Paragraphs become elements whose marker comes from the
// paragraph's style, alignment, indent and numbering; run formatting,
// footnote references, links, pictures, line breaks and table cells become
// inline markup; page breaks and chapter-number paragraphs start chapters. At
// the end of the body, a book whose chapters mostly open with a picture is
// rewritten as a picture story.
//
// Chapters are numbered as the document numbers them: when it has
// chapter-number paragraphs, those numbers make the chapters (a page break
// just before one is the same chapter) and other page breaks do not;
// otherwise each page is a chapter, numbered in order, an empty page is no
// chapter, and a first page without verses (a title page) in a document
// that marks verses is front matter before chapter 1. A run in a character
// style whose name is the verse marker's ("v") is a verse number.
//
// Pictures and links resolve against the relationships of the part being
// read (`setRelationships`), their targets taken from that part's folder
// (`setPartName`).
//
// The document is read as a word processor shows it: of each alternate
// content one branch, no deleted or moved-away text, and a text box's
// paragraphs as paragraphs of their own after the paragraph that holds the
// box. What cannot be imported (an equation, a chart) is named among the
// results' left-out sentences.
//
// Every input must be set before the reading; a missing one stops the
// reading as failed at its start (the footnote and endnote lists: at the
// first note).
class ALSDocxHandler : public ALCXmlHandler {
public:
    // The argument with which a page break completes the paragraph before it.
    static constexpr bool NO_BLANK_PARA = false;

    void setData(ALSElements* data) { mData = data; }
    void setFootnotes(ALSDocxFootnotes* footnotes) { mFootnotes = footnotes; }
    void setEndnotes(ALSDocxFootnotes* endnotes) { mEndnotes = endnotes; }
    void setMarkers(const ALSMarkers* markers) { mMarkers = markers; }
    void setNumbering(const ALCDocxNumberingDefinitions* numDefs) { mNumDefs = numDefs; }
    void setRelationships(const ALCDocxRelationships* relationships) { mRels = relationships; }
    void setStyles(const ALCDocxStyles* styles) { mStyles = styles; }
    void setBookType(ALSBookType bookType) { mResults->bookType = bookType; }
    // The name of the part being read ("word/document.xml"), whose folder
    // its relationships' targets start from.
    void setPartName(std::string partName) { mPartName = std::move(partName); }
    // The pictures of the document, which name each figure's picture; without
    // them the handler keeps its own, for this part alone.
    void setPictures(vellumry::DocxPictureNames* pictures) { mPictures = pictures; }
    // For a note part: the main document's part name and relationships, in
    // which an id that the part's own relationships lack is looked up.
    void setMainPart(std::string partName, const ALCDocxRelationships* relationships) {
        mMainPartName = std::move(partName);
        mMainRels = relationships;
    }

    const std::unordered_set<std::string>& getUsedCharStyles() const { return mResults->usedCharStyles; }
    const std::unordered_set<std::string>& getUsedParaStyles() const { return mResults->usedParaStyles; }
    const std::vector<ALCImageTransform>& getImageTransforms() const { return mResults->imageTransforms; }
    ALSBookType getBookType() const { return mResults->bookType; }
    bool hasVideo() const { return mResults->hasVideo; }
    // Shared with the parser, which reads them once the handler is gone.
    std::shared_ptr<const ALSDocxReadResults> getResults() const { return mResults; }
    const ALSMarkers* getMarkers() const { return mMarkers; }
    bool isInTable() const { return mInTable; }
    void setInTable(bool inTable) { mInTable = inTable; }

    // "c_" and the character style's name.
    static std::string getCharacterStyleMarker(std::string_view name) { return "c_" + std::string(name); }
    // Reduces every link written [text](address) to its text.
    static std::string removeLinks(std::string_view text);

    // Reading stops with a failure when an input the document needs is missing.
    void startDocument() override;

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) override;
    void onEndElement(const std::string& name, const std::string& text) override;

private:
    void startRunOrParagraphElement(const std::string& name, const vellumry::XmlAttributes& attributes);
    // Whether the element is one whose content the reading passes over:
    // deleted or moved-away text, and what cannot be imported (named).
    bool isLeftOut(const std::string& name);
    // Names what could not be imported, where it stood.
    void leaveOut(std::string_view what);
    // A line break: a marker the next word stays apart from.
    void addLineBreak();
    void addSymbol(const vellumry::XmlAttributes& attributes);
    void startHyperlink(const vellumry::XmlAttributes& attributes);
    void addPageBreak();
    void addText(std::string_view text);
    // The run's spans around a piece of the paragraph: text the writer
    // typed, kept as text, or the handler's own SFM markup.
    void appendInSpans(std::string_view piece, bool typedText);
    // Text that takes no character spans (the space a tab stands for).
    void addPlainText(std::string_view text);
    void addImage(std::string_view relationshipId);
    // The relationship of that id among the part's own, or else one of that
    // kind ("image", "hyperlink") among the main document's; nullptr when none.
    const ALCDocxRelationship* relationshipOf(std::string_view id, std::string_view kind);
    void startNote(ALSDocxFootnotes* notes, const vellumry::XmlAttributes& attributes);
    // "\f + \ft ...\f*" (or "\fe" for an endnote) at a note's reference.
    void addNoteReference(const ALSDocxFootnotes* notes, std::string_view marker,
                          const vellumry::XmlAttributes& attributes);
    void addImageTransform(std::string_view filename, double degrees);
    void addPara(bool allowBlank);
    // Completes a paragraph that was to run on into the next, where no
    // paragraph follows (a table, the end of a note, box or body).
    void finishJoinedParagraph();
    std::string getParagraphMarker(const std::string& styleId);
    void addTableRow();
    void startTableCell();
    // How a chapter element came to be, for numbering the chapters as the
    // document does once it has been read.
    enum class ChapterStart { FIRST_PARAGRAPH, PAGE_BREAK, NUMBER };
    void startChapter(ChapterStart how);
    void startChapter(int32_t number, ChapterStart how);
    void numberChaptersAsTheDocumentDoes();
    // The text of a run in the verse-number style: a verse marker, or more
    // of the number the run before began. False for text that is no number.
    bool addVerseNumber(std::string_view text);
    bool isVerseNumberStyle(std::string_view styleId) const;
    void addElement(std::string_view marker, std::string_view content);
    // Where a finished paragraph goes: inside a text box, after the
    // paragraph that holds the box; otherwise the note or the book.
    void placeElement(std::unique_ptr<ALSElement> element);
    // The paragraphs of the boxes the paragraph just finished holds.
    void placeBoxParagraphs();
    void openTextBox();
    void closeTextBox();
    // Fields (w:fldChar, w:fldSimple): a link field's result becomes a link.
    void startField();
    void separateField();
    void endField();
    void closeFieldLinks();
    bool isInLink() const;
    void appendStartCharStyleSpan();
    void appendEndCharStyleSpan();
    void appendSpanStart(std::string_view marker);
    void appendSpanEnd(std::string_view marker);
    void startChapterOneBeforeFirstParagraph();
    void endOfDocument();
    void detectPictureStoryBook();

    // The inputs; each is there while elements are read.
    ALSElements& data();
    const ALCDocxStyles& styles() const;
    const ALCDocxNumberingDefinitions& numbering() const;
    const ALCDocxRelationships& relationships() const;

    // Inputs (not owned).
    ALSElements* mData = nullptr;
    const ALSMarkers* mMarkers = nullptr;
    const ALCDocxNumberingDefinitions* mNumDefs = nullptr;
    const ALCDocxRelationships* mRels = nullptr;
    const ALCDocxStyles* mStyles = nullptr;
    ALSDocxFootnotes* mFootnotes = nullptr;
    ALSDocxFootnotes* mEndnotes = nullptr;
    std::string mPartName;
    std::string mMainPartName;
    const ALCDocxRelationships* mMainRels = nullptr;
    vellumry::DocxPictureNames mOwnPictures;
    vellumry::DocxPictureNames* mPictures = &mOwnPictures;

    // State of the reading.
    ALCDocxRunProperties mRunProps;
    ALCDocxParaProperties mParaProps;
    ALSDocxParagraph mCurrentPara;
    ALSDocxFootnote* mCurrentFootnote = nullptr;
    std::string mRunStyleId;
    bool mRunIsVerseNumber = false;
    // Where the last verse number ended in the paragraph being gathered
    // (its size then, and the paragraph's count), so that a number split
    // over two runs stays one.
    std::size_t mVerseNumberEnd = 0;
    int32_t mVerseNumberPara = -1;
    bool mVerseSeen = false;
    std::unordered_map<const ALSElement*, ChapterStart> mChapterStarts;
    int32_t mChapterIndex = 0;
    int32_t mParaCount = 0;
    std::string mCurrentHyperlink;
    std::string mCurrentImageFilename;
    bool mInTable = false;
    bool mInDrawing = false;
    bool mNeedToStartTableCell = false;
    int32_t mTableCellColumn = 0;
    const ALCDocxNumberingLevelDefinition* mCurrentNumberingLevelDef = nullptr;
    // The open fields, innermost last.
    struct Field {
        std::string instruction;
        bool separated = false;
        // A link's address once its "[" is written, at `linkStart`.
        std::optional<std::string> linkAddress;
        std::size_t linkStart = 0;
    };
    std::vector<Field> mFields;
    // The paragraph's mark is deleted or moved away, and so its text runs on
    // into the next paragraph's.
    bool mParagraphMarkRemoved = false;
    bool mJoinsNextParagraph = false;
    // Elements skipped whole (the depth within the outermost).
    int32_t mSkipDepth = 0;
    vellumry::DocxAlternateContent mAlternates;
    // The state of each paragraph that holds an open text box, outermost
    // first, kept while the box's own paragraphs are read.
    struct ParagraphAroundBox {
        ALSDocxParagraph paragraph;
        ALCDocxParaProperties paraProps;
        ALCDocxRunProperties runProps;
        std::string runStyleId;
        bool runIsVerseNumber = false;
        std::string hyperlink;
        std::vector<Field> fields;
        bool inTable = false;
        bool inDrawing = false;
        bool needToStartTableCell = false;
        int32_t tableCellColumn = 0;
        std::string imageFilename;
        const ALCDocxNumberingLevelDefinition* numberingLevel = nullptr;
        bool markRemoved = false;
        bool joinsNext = false;
    };
    std::vector<ParagraphAroundBox> mParagraphsAroundBoxes;
    // For the paragraph being gathered at each depth of boxes (0: outside
    // any), the finished paragraphs of the boxes it holds, which follow it.
    std::vector<std::vector<std::unique_ptr<ALSElement>>> mBoxParagraphs =
        std::vector<std::vector<std::unique_ptr<ALSElement>>>(1);

    std::shared_ptr<ALSDocxReadResults> mResults = std::make_shared<ALSDocxReadResults>();
};
