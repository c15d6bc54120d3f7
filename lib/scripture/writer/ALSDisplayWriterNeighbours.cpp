// What chapter pages need of the neighbouring writers: glossary entries,
// table rows, image paths and the script files of exported pages, with the seams
// that the fuller writers of those pieces take over.
#include "scripture/writer/ALSDisplayWriter.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"
#include "common/writer/HtmlAttribute.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSElement.h"
#include "scripture/library/ALSElements.h"
#include "scripture/library/ALSGlossary.h"
#include "scripture/parser/sfm/SfmInlineTokens.h"
#include "scripture/parser/sfm/SfmTableCells.h"

#include <algorithm>

// --- Glossary -----------------------------------------------------------------------

namespace {

// The name a "\k" keyword is looked up by: its key attribute ("\k Adam|adam\k*"
// or key="adam") where it has one, else its words.
std::string glossaryKeyword(std::string_view inner) {
    const std::size_t bar = vellumry::sfmTrailingAttributeBar(inner, "k");
    if (bar != std::string_view::npos) {
        const std::string_view attributes = inner.substr(bar + 1);
        const std::string_view key = attributes.find('=') == std::string_view::npos
                                         ? attributes
                                         : vellumry::sfmAttributeValue(attributes, "key");
        const std::string_view trimmedKey = vellumry::text::trimBlanks(key);
        if (!trimmedKey.empty()) {
            return std::string(trimmedKey);
        }
        inner = inner.substr(0, bar);
    }
    return std::string(vellumry::text::trimBlanks(inner));
}

} // namespace

void ALSDisplayWriter::addGlossaryEntry(ALSBookCollection* bookCollection, std::string_view text,
                                        const ALSElements& elements, std::size_t index) {
    static const vellumry::Regex kEntry(R"(\\k ([\s\S]*?)\\k\*([\s\S]*))");
    const ALSElement* keywordElement = elements.get(index);
    const std::optional<vellumry::RegexMatch> match = kEntry.find(text);
    if (!match || bookCollection == nullptr || keywordElement == nullptr) {
        return;
    }
    // Every writing of the glossary book's pages passes here; an entry is
    // added once, so the glossary does not grow with each page written.
    ALSGlossary& glossary = bookCollection->getGlossary();
    const std::string keyword = glossaryKeyword(match->group(1));
    if (glossary.getEntry(std::string_view(keyword)) != nullptr) {
        return;
    }
    ALSGlossaryEntry& entry = glossary.addEntry(keyword);
    ALSElements& definition = entry.getElements();
    definition.add(ALSElement("m", "", keywordElement->getContent()));
    for (std::size_t i = index + 1; i < elements.size(); ++i) {
        const ALSElement& element = *elements.get(i);
        if (element.getContent().find("\\k") != std::string::npos) {
            break;
        }
        definition.add(element);
    }
    // A heading before the next keyword belongs to what follows.
    const ALSElement* last = definition.getLastElement();
    if (last != nullptr && getMarkerTypes(last->getMarker()).contains(ALSSfmMarkerType::SECTION_HEADING)) {
        definition.remove(last);
    }
}

void ALSDisplayWriter::parseGlossary(ALSBookCollection* bookCollection, ALSBook* book) {
    if (book == nullptr) {
        return;
    }
    if (bookCollection != nullptr) {
        bookCollection->getGlossary().clear();
    }
    // Writing the book registers its entries; the pages themselves are not kept.
    const PageScope pageRunScope(*this);
    if (book->hasIntroduction()) {
        writeBody(*book, book->getIntroduction());
    }
    if (book->hasChapter()) {
        for (ALSChapter& chapter : book->getChapters()) {
            writeBody(*book, chapter);
        }
    }
}

// --- Tables -------------------------------------------------------------------------

void ALSDisplayWriter::processTableRow(ALSBookCollection* bookCollection, ALSBook* book, const ALSElements& elements,
                                       std::string& builder, ALSLinks* links, std::string_view content,
                                       std::size_t index) {
    endTextSection(builder);
    endParagraph(builder);
    if (!pageRun().inTable) {
        builder += NEWLINE;
        // XHTML has no cellpadding: an e-book's style sheet pads the cells.
        builder += isEpub() ? std::string_view("<table>") : std::string_view(R"(<table cellpadding="5">)");
        builder += NEWLINE;
        pageRun().inTable = true;
    }
    builder += "<tr>";
    const vellumry::SfmTableRow row = vellumry::readSfmTableRow(content);
    const auto writeCell = [&](std::string_view className, uint32_t columns, std::string_view text) {
        std::string html = processContentForLinksAndFormatting(bookCollection, book, text, links);
        html = processTableCellContentForVerseNumbers(bookCollection, html);
        html = processScriptureRefLinks(html, links, bookCollection, book);
        builder += "<td class=\"";
        vellumry::html::appendAttributeValue(builder, className);
        builder += '"';
        if (columns > 1) {
            builder += " colspan=\"" + std::to_string(columns) + '"';
        }
        builder += '>';
        builder += html;
        builder += "</td>";
    };
    // A row holds cells only: text before the first cell marker is the
    // start of the first cell, and a row without cell markers is one cell.
    if (row.cells.empty() && !row.before.empty()) {
        writeCell("tc1", 1, row.before);
    }
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        const vellumry::SfmTableRow::Cell& cell = row.cells[i];
        std::string text;
        if (i == 0 && !row.before.empty()) {
            text.append(row.before).append(cell.text.empty() ? "" : " ");
        }
        text += cell.text;
        // A cell across columns is styled as the cell of its first column.
        const std::string className = cell.cell.columnCount() > 1 ? std::string(cell.cell.kind) +
                                                                        std::to_string(cell.cell.firstColumn)
                                                                  : std::string(cell.marker);
        writeCell(className, cell.cell.columnCount(), text);
    }
    builder += "</tr>";
    builder += NEWLINE;
    const ALSElement* next = elements.get(index + 1);
    if (next == nullptr || next->getMarker() != "tr") {
        builder += "</table>";
        builder += NEWLINE;
        pageRun().inTable = false;
    }
}

std::string ALSDisplayWriter::processTableCellContentForVerseNumbers(const ALSBookCollection* bookCollection,
                                                                     std::string_view html) const {
    if (html.find("\\v") == std::string_view::npos) {
        return std::string(html);
    }
    static const vellumry::Regex kVerse(R"(\\v (\d+(-\d+)?))");
    return kVerse.replaceAll(html, [&](const vellumry::RegexMatch& match) {
        std::string verse;
        writeVerseNumber(bookCollection, match.group(1), verse);
        return verse;
    });
}

// --- Image paths ----------------------------------------------------------------------

std::string ALSDisplayWriter::getFullImageFilename(std::string_view name, const ALSBookCollection* bookCollection,
                                                   const ALSBook* book) const {
    // Only the file name: a name from the edition must not lead out of the folder.
    const std::string filename = ALCStringUtils::filenameWithoutPath(name);
    std::string path(getIllustrationsFolderName());
    path += '/';
    if (bookCollection != nullptr && book != nullptr && mIllustrationFilenames) {
        const std::string prefixed = ALSAppLibrary::getImageFilenamePrefix(bookCollection, book) + filename;
        if (std::find(mIllustrationFilenames->begin(), mIllustrationFilenames->end(), prefixed) !=
            mIllustrationFilenames->end()) {
            return path + prefixed;
        }
    }
    return path + filename;
}

// --- Scripts of exported pages ------------------------------------------------------

