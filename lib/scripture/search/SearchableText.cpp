/*
 * Turns chapters into text that can be searched and keeps the result by book id. The element path
 * walks a chapter twice, first to measure and then to fill, while the HTML path makes one piece of
 * a stored page. Both end in addPiece, which extends the joined text and the lists beside it. A
 * piece holds offsets into that text and an index into the verse lists, so text and lists may only
 * grow, and only together.
 */
#include "scripture/search/SearchableText.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Regex.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSElement.h"
#include "scripture/library/ALSElements.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/SfmPlainText.h"
#include "scripture/search/AsciiLiteralFinder.h"

#include <algorithm>
#include <utility>

namespace vellumry::search {

namespace {

// A tag whose name is letters only and whose attributes have lower-case
// names and double-quoted values.
const Regex& htmlTagPattern() {
    static const Regex pattern(R"(</?([A-Za-z]*(\s+[-a-z]+=".*?")*)>)");
    return pattern;
}

} // namespace

std::string visibleText(std::string_view content, const ALSMarkers& markers, WorkMeter* meter) {
    addWork(meter, content.size());
    return sfmPlainText(content, markers);
}

std::string htmlChapterText(std::string_view html) {
    std::string text;
    std::size_t copied = 0;
    for (const RegexMatch& tag : htmlTagPattern().findAll(html)) {
        // Copies what lies between the previous tag and this one. In a nine-byte text with tags at
        // 0 to 3 and 5 to 9, only bytes 3 and 4 are kept.
        text.append(html, copied, tag.start() - copied);
        copied = tag.end();
        if (tag.str() == "</head>") {
            text.clear(); // nothing of the head is searched
        }
    }
    // The rest after the last tag, or the whole input when no tag matched.
    text.append(html, copied, std::string::npos);
    return text;
}

bool isSearchedElement(SfmMarkerTypeSet types, bool hasText) {
    return !types.contains(ALSSfmMarkerType::SECTION_HEADING) && !types.contains(ALSSfmMarkerType::COMMENT) &&
           !types.contains(ALSSfmMarkerType::CHAPTER_NUMBER) && hasText;
}

SearchableChapter SearchableChapter::fromElements(const ALSBook& book, const ALSChapter& chapter,
                                                  const ALSMarkers& markers, WorkMeter* meter) {
    SearchableChapter prepared(book.getBookId(), chapter.getChapterNumber());
    // The visible text is never longer than the markup it comes from, but
    // for the brackets of an alternative verse number.
    std::size_t pieces = 0;
    // Starts at one for the pieces before the first verse number, which go under the empty verse
    // id.
    std::size_t verses = 1;
    std::size_t bytes = 0;
    for (const ALSElement& element : chapter.getElements()) {
        const SfmMarkerTypeSet types = markers.getMarkerTypes(element.getMarker());
        verses += types.contains(ALSSfmMarkerType::VERSE_NUMBER) ? 1U : 0U;
        if (isSearchedElement(types, element.hasContent())) {
            ++pieces;
            // The extra byte is the line feed addPiece puts after each piece.
            bytes += element.getContent().size() + 1;
        }
    }
    prepared.reserve(pieces, verses, bytes);
    std::string verseId;
    for (const ALSElement& element : chapter.getElements()) {
        const SfmMarkerTypeSet types = markers.getMarkerTypes(element.getMarker());
        if (types.contains(ALSSfmMarkerType::VERSE_NUMBER)) {
            verseId = element.getIndex();
        }
        if (isSearchedElement(types, element.hasContent())) {
            prepared.addPiece(verseId, visibleText(element.getContent(), markers, meter));
        }
    }
    return prepared;
}

SearchableChapter SearchableChapter::fromHtml(const ALSBook& book, const ALSChapter& chapter) {
    SearchableChapter prepared(book.getBookId(), chapter.getChapterNumber());
    if (chapter.getContentHtml()) {
        prepared.addPiece("", htmlChapterText(*chapter.getContentHtml()));
    }
    return prepared;
}

void SearchableChapter::addPiece(std::string_view verseId, std::string_view text) {
    if (text.empty()) {
        return;
    }
    // Only the last verse is compared, so several paragraphs of one verse share an entry, while a
    // verse id that returns after another one gets a second entry.
    if (mVerseIds.empty() || mVerseIds.back() != verseId) {
        mVerseIds.emplace_back(verseId);
        mReferences.emplace_back(mBookId, mChapterNumber, verseId);
    }
    Piece piece;
    piece.begin = mText.size();
    // The end is set before the line feed is added, so a piece's own text never includes it.
    piece.end = piece.begin + text.size();
    piece.verse = mVerseIds.size() - 1;
    piece.plainAscii = AsciiLiteralFinder::covers(text);
    mPieces.push_back(piece);
    mText.append(text);
    mText += '\n';
}

void SearchableChapter::reserve(std::size_t pieces, std::size_t verses, std::size_t textBytes) {
    mPieces.reserve(pieces);
    mVerseIds.reserve(verses);
    mReferences.reserve(verses);
    mText.reserve(textBytes);
}

const std::vector<SearchableChapter>* SearchTextCache::find(std::string_view bookId) const {
    const auto found = mBooks.find(bookId);
    return found != mBooks.end() ? &found->second : nullptr;
}

void SearchTextCache::add(std::string_view bookId, std::vector<SearchableChapter> chapters) {
    // Replaces the chapters of a book already held. A pointer got from find for that book then
    // sees the new chapters, and references into the old ones are no longer valid; other books'
    // entries do not move.
    mBooks.insert_or_assign(std::string(bookId), std::move(chapters));
}

} // namespace vellumry::search
