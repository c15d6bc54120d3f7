#pragma once

#include "common/utils/WorkMeter.h"
#include "scripture/library/ALSReference.h"
#include "scripture/parser/sfm/SfmMarkerTypeSet.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ALSBook;
class ALSChapter;
class ALSMarkers;

namespace vellumry::search {

// The words of a paragraph as its page shows them, which is what a search
// finds: the plain text that is also copied and shared (`sfmPlainText`).
std::string visibleText(std::string_view content, const ALSMarkers& markers, WorkMeter* meter = nullptr);

// Whether an element of these roles and text is searched: not a heading,
// whose text stands apart, nor a comment or a chapter's line, whose text
// (an alternate number) no page shows.
bool isSearchedElement(SfmMarkerTypeSet types, bool hasText);

// A chapter stored as an HTML page without its head and without the tags a
// simple tag pattern recognises: the text a search reads of such a chapter.
std::string htmlChapterText(std::string_view html);

// The text of one chapter as a search reads it, prepared once: each piece
// that is searched on its own (a paragraph or verse portion, or the body of
// a chapter stored as HTML) with its verse, the pieces kept one after the
// other in one text, in which typed ASCII text is found by one scan of the
// chapter.
class SearchableChapter {
public:
    struct Piece {
        std::size_t begin = 0; // in text()
        std::size_t end = 0;
        std::size_t verse = 0; // in the list of verse ids
        // Only ASCII and signs that no case folding turns into ASCII: the
        // ASCII literal finder may search it.
        bool plainAscii = false;
    };

    // For the chapter of that number in the book of that id.
    SearchableChapter(std::string bookId, int32_t chapterNumber)
        : mBookId(std::move(bookId)), mChapterNumber(chapterNumber) {}

    // The pieces of the chapter's elements: every element with content that
    // is neither a heading nor a comment, in order, under the verse of the
    // last verse number before it ("" before the first).
    static SearchableChapter fromElements(const ALSBook& book, const ALSChapter& chapter, const ALSMarkers& markers,
                                          WorkMeter* meter = nullptr);
    // One piece without a verse: the text of the chapter's HTML page.
    static SearchableChapter fromHtml(const ALSBook& book, const ALSChapter& chapter);

    // Adds a piece; pieces with no text are not kept.
    void addPiece(std::string_view verseId, std::string_view text);
    // Room for that many pieces, verses and bytes of text (each piece's line
    // feed included), so that a chapter's lists are made in one piece
    // rather than grown by copies.
    void reserve(std::size_t pieces, std::size_t verses, std::size_t textBytes);

    const std::vector<Piece>& getPieces() const { return mPieces; }
    std::string_view getText(const Piece& piece) const {
        return std::string_view(mText).substr(piece.begin, piece.end - piece.begin);
    }
    // Where the piece is: the book, the chapter and its verse, if any.
    const ALSReference& getReference(const Piece& piece) const { return mReferences[piece.verse]; }
    // All pieces, each followed by a line feed, which no search text holds.
    std::string_view getText() const { return mText; }

private:
    std::string mBookId;
    int32_t mChapterNumber = 0;
    std::string mText;
    std::vector<Piece> mPieces;
    // One for each verse in turn, made once rather than for each hit.
    std::vector<std::string> mVerseIds;
    std::vector<ALSReference> mReferences;
};

// The prepared chapters of the books searched so far, by book id, so that a
// search repeated over them reads, parses and cleans no text again, and the
// books need not stay loaded.
class SearchTextCache {
public:
    // The book's prepared chapters in order, or nullptr when it has none here.
    const std::vector<SearchableChapter>* find(std::string_view bookId) const;
    void add(std::string_view bookId, std::vector<SearchableChapter> chapters);
    std::size_t size() const { return mBooks.size(); }

private:
    std::map<std::string, std::vector<SearchableChapter>, std::less<>> mBooks;
};

} // namespace vellumry::search
