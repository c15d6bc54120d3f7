#pragma once

#include "scripture/annotations/ALSAnnotationSortOrder.h"
#include "scripture/annotations/ALSAnnotationType.h"
#include "scripture/annotations/ALSAnnotations.h"
#include "scripture/writer/ReaderListPageWriter.h"

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class ALSChapter;
class ALSSelectedTextItems;
class ALSVerseRange;

// Writes what shows the reader's annotations: the annotation list page, the
// popup of a tapped note, and plain texts for sharing; it also filters and
// sorts a list for the list page and fills selected items with the chapter
// text they cover.
//
// In the list page the annotation at position n of the list written has the
// block id n and the addresses "I-n" (view), "E-n" (edit, notes only),
// "S-n" (share) and "D-n" (delete); the page function hideAnnotation(n)
// hides its block. The note popup links to "A-0" to edit the note. Titles
// and texts are escaped, so what the reader typed shows as typed.
class ALSAnnotationsDisplayWriter : public ReaderListPageWriter {
public:
    explicit ALSAnnotationsDisplayWriter(ALSAppLibrary& library) : ReaderListPageWriter(library) {}

    // --- Pages (each call starts a new page) ---------------------------------------
    std::string getHtmlForAnnotations(const ALSAnnotations& annotations);
    // The entries at the positions `marks.changed` say that a change of
    // them (a deletion, a new colour) is not saved yet, those at
    // `marks.added` that the files do not hold them yet; an empty list says
    // `marks.emptyText`.
    std::string getHtmlForAnnotations(const ALSAnnotations& annotations, const ListMarks& marks);
    std::string getHtmlForNote(const ALSAnnotation& annotation);
    // What of an entry waits to be saved.
    enum class Waits { Nothing, Change, Addition };
    void addAnnotation(const ALSAnnotation& annotation, std::size_t id, Waits waits = Waits::Nothing);

    // --- Sharing texts --------------------------------------------------------------
    // For each annotation an empty line, then its lines.
    std::vector<std::string> getStringsForSharingAnnotations(const ALSAnnotations& annotations, bool withDate) const;
    // The annotation's lines joined by line feeds.
    std::string getStringForSharingAnnotation(const ALSAnnotation& annotation, bool withDate) const;
    // The reference, the title, the text and, when asked, the date: each
    // only when there is one.
    void addStringForSharingAnnotation(std::vector<std::string>& lines, const ALSAnnotation& annotation,
                                       bool withDate) const;

    // --- Filtering and sorting ----------------------------------------------------------
    // A new list sharing the annotations of the type, in list order.
    static ALSAnnotations filterAnnotations(const ALSAnnotations& annotations, ALSAnnotationType type);
    // Stable: annotations that compare equal keep their order.
    void sortAnnotations(ALSAnnotations& annotations, ALSAnnotationSortOrder sortOrder) const;
    ALSAnnotations filterAndSortAnnotations(const ALSAnnotations& annotations, ALSAnnotationType type,
                                            ALSAnnotationSortOrder sortOrder) const;

    // --- Text of selected items ---------------------------------------------------------------
    // Each item's text becomes the chapter text of the verses its id names.
    void addTextToSelectedItems(const ALSChapter& chapter, ALSSelectedTextItems& items);
    // The plain words of the elements within the verse range (headings and
    // titles left out), joined by blanks; "" when there are none.
    std::string getTextFromChapter(const ALSChapter& chapter, const ALSVerseRange& range);

    // --- Helpers and page parts -----------------------------------------------------------
    // "dd MMM yyyy" in the writer's locale.
    std::string formatDate(Date date) const { return formatDateInPattern(date, "dd MMM yyyy"); }
    std::string_view getIconFloatPosition() const;
    std::string_view getMenuFloatPosition() const;
    std::string_view getEditButtonFloatPosition() const { return getMenuFloatPosition(); }
    std::string_view getDatePosition() const;
    std::string_view getNoteIconFilename() const;
    std::string_view getMenuIconFilename() const;
    std::string_view getEditIconFilename() const;

    void writeCssElements();
    void writeCssForAnnotations();
    void writeCssForDropdownMenu();
    void writeJavaScriptAtEnd();

private:
    void addIcon(const ALSAnnotation& annotation);
    void addMenu(const ALSAnnotation& annotation, const std::string& id);
    void addContent(const ALSAnnotation& annotation);
    // A div of its own lines: start tag, content, end tag.
    void addDivLines(std::string_view className, std::string_view content);
    bool isDarkTheme() const;
};
