#pragma once

#include "scripture/parser/sfm/SfmReadProblem.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ALCAppConfig;
class ALSAppLibrary;
class ALSBook;
class ALSChapter;
class ALSElements;
class ALSMarkers;

namespace vellumry {
class SfmText;
class WorkMeter;
} // namespace vellumry

// Reads the lines of an SFM/USFM file (a whole book, one chapter or an
// introduction) into a book: its id, headers, titles, introduction and
// chapters of elements. What each line becomes is decided by the marker
// table; the reader knows only "c", "cp", the picture-book markers and the
// "i" that starts introduction markers by name.
//
// The reader holds no state of its own between calls and changes nothing but
// the book and chapters it is given, so two readers may load two different
// books on two threads at once over one marker table. No line is rejected:
// text before the first marker is dropped, unknown markers become body
// elements, and text outside any chapter goes into chapter 1.
//
// It also inspects SFM lines without loading them, rewrites lines so that
// each paragraph-level marker starts a line, and writes a loaded book back
// as USFM lines.
class ALSSfmParser {
public:
    using Lines = std::vector<std::string>;
    // Lines as views into a text held elsewhere (`vellumry::SfmText`).
    using LineViews = std::span<const std::string_view>;

    // `markers` is the configuration's marker table; it must outlive the
    // reader. The builder passes its configuration as `builderConfig` so that
    // the reader records whether the edition has verse numbers or videos;
    // the application passes none.
    explicit ALSSfmParser(const ALSMarkers& markers, ALCAppConfig* builderConfig = nullptr)
        : mMarkers(markers), mBuilderConfig(builderConfig) {}
    // The reader of the library's edition: the marker table of its
    // configuration, which records the traits when the builder reads.
    explicit ALSSfmParser(ALSAppLibrary& library);

    // --- Loading -----------------------------------------------------------
    // Empties the book's text first; a book whose file names no chapter gets
    // the chapters its app definition names.
    void loadBookFromStringList(const Lines& lines, ALSBook& book) const;
    // One chapter's own file into that chapter (emptied first). The file of
    // the first chapter of a book without an introduction brings the book's
    // headers and titles, which replace the earlier ones.
    void loadChapterFromStringList(const Lines& lines, ALSBook& book, ALSChapter* chapter) const;
    // An introduction's own file; replaces the introduction, headers and titles.
    void loadIntroductionFromStringList(const Lines& lines, ALSBook& book) const;
    // One pass over the lines with `chapter` (or none) as the chapter that
    // body text goes to. Adds to what the book holds.
    void loadFromStringList(const Lines& lines, ALSBook& book, ALSChapter* chapter) const;
    // The same loads from a file's text split in place, which spares a
    // string per line.
    void loadBookFromText(const vellumry::SfmText& text, ALSBook& book) const;
    void loadChapterFromText(const vellumry::SfmText& text, ALSBook& book, ALSChapter* chapter) const;
    void loadFromLineViews(LineViews lines, ALSBook& book, ALSChapter* chapter) const;
    // Moves the buffered elements, in order and at their addresses, to the
    // end of the chapter; without a chapter the buffer keeps them.
    static void addElementsFromBuffer(ALSChapter* chapter, ALSElements& buffer);

    const ALSMarkers& getMarkers() const { return mMarkers; }

    // Where the next loads record the problems they meet (unknown markers,
    // dropped text, chapter numbers out of range, a file of another book);
    // nothing is recorded without a list. Not owned.
    void setProblemLog(std::vector<vellumry::SfmReadProblem>* problems) { mProblems = problems; }

    // --- Inspecting lines without loading them -----------------------------
    // The trimmed text after the first line whose marker is `marker`
    // (ignoring case); for "id" only the book code. None when no line has
    // that marker followed by a blank.
    static std::optional<std::string> getMarkerContentFromUsfmStringList(std::string_view marker,
                                                                         const Lines& lines);
    // The file has a "page" line with a number.
    static bool isPictureStoryBook(const Lines& lines);
    // ":" or "." as the parallel-passage line ("r") writes references; empty
    // when it tells neither.
    static std::string getChapterVerseSeparator(const Lines& lines);
    // The shortest of the table-of-contents names, header and main title
    // (a shorter header or title in capitals only is passed over), else the
    // book code.
    static void updateBookNameFromSfmFile(const Lines& lines, ALSBook& book);
    static void updateBookAbbrevFromSfmFile(const Lines& lines, ALSBook& book);
    // The first four texts longer than seven characters, other than the id
    // line, joined by blanks.
    static std::string getSampleTextFromFile(const Lines& lines);

    // --- Rewriting and writing ---------------------------------------------
    // A new list in which every paragraph, verse or other non-inline marker
    // that follows other text on its line starts a line of its own; a verse
    // that starts a line inside a table is joined back to its row.
    static Lines reformatWithLineBreaks(const Lines& lines, const ALSMarkers& markers);
    // The same rewriting for loading, where a marker after text that
    // continues the line before also starts a line of its own. `origins`
    // gets, for each new line, the index of the line it comes from.
    static Lines breakLinesForLoading(const Lines& lines, const ALSMarkers& markers,
                                      std::vector<std::size_t>& origins);
    static Lines breakLinesForLoading(LineViews lines, const ALSMarkers& markers, std::vector<std::size_t>& origins);
    // Whether a line holds a paragraph, verse or other non-inline marker
    // after text or after another marker.
    // `meter` gets the bytes looked at.
    static bool needsLineBreaks(std::string_view line, const ALSMarkers& markers, vellumry::WorkMeter* meter = nullptr);
    // Whether any of the lines does; the reader asks before it loads.
    static bool anyLineNeedsBreaks(LineViews lines, const ALSMarkers& markers);
    // The book as USFM lines: its id, headers, titles, introduction and
    // chapters, one line per element.
    static Lines getUsfmForBook(ALSBook& book);
    // One line per element: "\marker", then " index" and " content" when
    // they are not empty.
    static void addElements(const ALSElements& elements, Lines& lines);

private:
    void loadLines(LineViews lines, const std::vector<std::size_t>* origins, ALSBook& book, ALSChapter* chapter) const;

    const ALSMarkers& mMarkers;
    ALCAppConfig* mBuilderConfig;
    std::vector<vellumry::SfmReadProblem>* mProblems = nullptr;
};
