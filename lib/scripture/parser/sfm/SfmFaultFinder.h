#pragma once

#include "scripture/parser/sfm/SfmInlineTokens.h"
#include "scripture/parser/sfm/SfmReadProblem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ALSMarkers;

namespace vellumry {

struct SfmLineParts;

// Follows the lines of one book file as the reader takes them and records
// what would break the book for its readers, each at the line where it
// stands: a file without "\id", chapters and verses out of order, repeated,
// missing or without a number, text before the first chapter or verses
// without any, character styles and notes never closed or closed without
// being opened, markers that nothing knows, an "\id" line without a book
// code, and a backslash that starts no marker, which the page shows as it
// stands. Text that the reader itself drops, or reads as it is not written
// (text outside any paragraph), is the reader's to report.
//
// A paragraph, heading or verse ends whatever it did not close, as the page
// does; a line that holds only an end marker ("\f*") goes on with the
// element before it.
class SfmFaultFinder {
public:
    // `markers` and `problems` must outlive the finder; `bookId` is the code
    // the book is read as (may be empty).
    SfmFaultFinder(const ALSMarkers& markers, std::string_view bookId, std::vector<SfmReadProblem>& problems);

    // `lineNumber` is 1-based.
    void read(const SfmLineParts& line, std::size_t lineNumber);
    // After the last line.
    void finish();

private:
    struct OpenSpan {
        std::string name;
        std::size_t line;
        bool note;
    };

    void record(std::size_t line, std::string what);
    void readMarker(const SfmLineParts& line);
    void readChapter(std::string_view index);
    void readVerse(std::string_view index);
    // `shown`: the text reaches the page (it is no comment).
    void readInline(std::string_view content, bool shown);
    void open(const SfmInlineToken& token);
    void close(std::string_view name);
    // Ends the spans still open: a new element starts (`before` names its
    // marker) or the file ends (`before` is empty).
    void endElement(std::string_view before);
    // `before` names the marker that ends the span ("v", or "f*" for a note
    // left open inside a closed one); empty for the end of the file.
    void reportUnclosed(const OpenSpan& span, std::string_view before);
    bool isKnown(std::string_view name) const;
    bool needsClosing(std::string_view name) const;
    // A footnote or cross-reference part ("\ft", "\xt"), not the note itself.
    bool isNotePart(std::string_view name) const;
    bool insideNote() const;

    const ALSMarkers& mMarkers;
    std::string mBookId;
    std::vector<SfmReadProblem>& mProblems;
    std::size_t mLine = 0;

    bool mSawId = false;
    // Some line held a marker or text.
    bool mSawText = false;
    bool mSawVerse = false;
    // Chapter number to the line of its marker.
    std::unordered_map<int32_t, std::size_t> mChapterLines;
    int32_t mHighestChapter = 0;
    bool mSawChapter = false;
    // The first verse or text that stands before the first chapter marker,
    // reported once the file turns out to have chapters (a glossary or a
    // preface has none, and its text is no fault).
    std::optional<std::size_t> mTextBeforeChapterLine;
    // The element being read is body text before the first chapter.
    bool mBodyBeforeChapter = false;
    // By verse number, the line of its marker in the current chapter (0 for
    // none yet): a list, as verse numbers are small and dense.
    std::vector<std::size_t> mVerseLines;
    int32_t mLastVerse = 0;

    // The last line that had a marker was a remark: the lines after it are its own.
    bool mInRemark = false;

    std::vector<OpenSpan> mOpen;
    std::vector<SfmInlineToken> mTokens;
};

} // namespace vellumry
