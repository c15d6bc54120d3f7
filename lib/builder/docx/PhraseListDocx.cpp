/*
 * Lays out one chapter's phrases as title paragraphs and a table of two columns.
 * addPhraseListToDocx writes into a document that its caller has started, and getPhraseListForDocx
 * wraps it in a document of its own. The writer's start and end calls must nest: a run in a
 * paragraph, a paragraph in a cell, a cell in a row.
 */
#include "builder/docx/PhraseListDocx.h"

#include "builder/docx/ALCDocxWriter.h"
#include "common/utils/ALCStringUtils.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/misc/ALSBookCodes.h"
#include "scripture/phrases/ALSPhraseListWriter.h"

namespace {

constexpr std::string_view kStyle = "style0";
// The column widths go both into the table grid and into each cell, so the two places agree.
constexpr int kLabelWidth = 600;
constexpr int kPhraseWidth = 8500;

void addParagraph(ALCDocxWriter& docx, std::string_view text, bool bold) {
    docx.startPara(kStyle);
    docx.startTextRun(bold);
    docx.addText(text);
    docx.endTextRun();
    docx.endPara();
}

// A cell of a Word table must hold a paragraph, so an empty text still gets one.
void addCell(ALCDocxWriter& docx, int width, std::string_view text) {
    docx.startTableCell(width);
    addParagraph(docx, text, false);
    docx.endTableCell();
}

} // namespace

void addPhraseListToDocx(ALCDocxWriter& docx, ALSPhraseListWriter& phraseListWriter, ALSBook& book,
                         const ALSChapter& chapter) {
    // The suffix brings its own space, so a book "Ruth" gives "Ruth 3", and just "Ruth" for a
    // story book with a single audio file.
    const std::string chapterSuffix =
        book.isSingleAudioFileStoryBook() ? std::string() : " " + chapter.getChapterNumberAsString();
    addParagraph(docx, book.getName() + chapterSuffix, ALCDocxWriter::BOLD);
    const std::string englishName = ALSBookCodes::getEnglishBookNameFromBookCode(book.getBookId());
    if (ALCStringUtils::isNotBlank(englishName)) {
        addParagraph(docx, "(" + englishName + chapterSuffix + ")", false);
    }
    // An empty paragraph keeps the table apart from the title.
    addParagraph(docx, "", false);
    docx.startTable();
    docx.addTableGrid({kLabelWidth, kPhraseWidth});
    // The DOCX writer escapes every text for XML, markup in phrases included.
    for (const ALSLabeledPhrase& phrase : phraseListWriter.getLabeledPhrases(book, chapter)) {
        docx.startTableRow();
        addCell(docx, kLabelWidth, phrase.getLabel());
        addCell(docx, kPhraseWidth, phrase.getPhrase());
        docx.endTableRow();
    }
    docx.endTable();
}

std::vector<std::string> getPhraseListForDocx(ALSPhraseListWriter& phraseListWriter, ALSBook& book,
                                              const ALSChapter& chapter) {
    ALCDocxWriter docx;
    docx.startDocument();
    addPhraseListToDocx(docx, phraseListWriter, book, chapter);
    // The section ends here and not in addPhraseListToDocx, so a caller can add several chapters
    // before closing its document.
    docx.endSection();
    docx.endDocument();
    return docx.getDocumentXml();
}
