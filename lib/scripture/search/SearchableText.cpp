#include "scripture/search/SearchableText.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Regex.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSElement.h"
#include "scripture/library/ALSElements.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/SfmInlineTokens.h"
#include "scripture/parser/sfm/SfmLiteralText.h"
#include "scripture/search/AsciiLiteralFinder.h"

#include <algorithm>
#include <utility>

namespace vellumry::search {

namespace {

using Kind = SfmInlineToken::Kind;

// A tag whose name is letters only and whose attributes have lower-case
// names and double-quoted values.
const Regex& htmlTagPattern() {
    static const Regex pattern(R"(</?([A-Za-z]*(\s+[-a-z]+=".*?")*)>)");
    return pattern;
}

// The words of a paragraph that holds markup, as its page shows them.
std::string markupRemoved(std::string_view content, const ALSMarkers& markers, WorkMeter* meter) {
    const std::vector<SfmInlineToken> tokens = tokenizeSfmInline(content);
    const std::vector<std::size_t> closing = matchSfmInlineTokens(tokens);
    addWork(meter, tokens.size());
    std::string text;
    text.reserve(content.size());
    // What the page shows at the end of each span still open.
    SfmOpenSpans open(tokens);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const SfmInlineToken& token = tokens[i];
        if (token.kind == Kind::Text) {
            text += open.textOf(i);
            continue;
        }
        if (token.kind == Kind::Close) {
            open.close(i, text);
            continue;
        }
        if (token.kind == Kind::Milestone) {
            continue;
        }
        const std::string_view name = token.name;
        const std::size_t close = closing[i];
        if (isSfmNoteName(name)) {
            // A note that is never closed runs to the end of the text.
            i = close == std::string_view::npos ? tokens.size() : close;
            continue;
        }
        if (name == "zbr") {
            // A line break: the blank after it stays.
            text += token.source.substr(token.source.find(name) + name.size());
            continue;
        }
        if (close == std::string_view::npos) {
            // Never closed: the marker goes, the text after it stays.
            continue;
        }
        if (name == "fig" || markers.getMarkerTypes(name).contains(ALSSfmMarkerType::INVISIBLE)) {
            i = close;
            continue;
        }
        if (name == "w" || name == "xt") {
            text += sfmPlainWords(tokens, i, close);
            i = close;
            continue;
        }
        if (name == "va") {
            // An alternative verse number shows in brackets.
            text += '(';
            open.open(close, ")", name);
        } else {
            open.open(close, "", name);
        }
    }
    return text;
}

} // namespace

std::string visibleText(std::string_view content, const ALSMarkers& markers, WorkMeter* meter) {
    addWork(meter, content.size());
    std::string text;
    if (content.find('\\') == std::string_view::npos) {
        text = content;
    } else {
        text = markupRemoved(content, markers, meter);
    }
    // The characters the page shows for the escapes.
    referencesToSfmCharacters(text);
    return text;
}

std::string htmlChapterText(std::string_view html) {
    std::string text;
    std::size_t copied = 0;
    for (const RegexMatch& tag : htmlTagPattern().findAll(html)) {
        text.append(html, copied, tag.start() - copied);
        copied = tag.end();
        if (tag.str() == "</head>") {
            text.clear(); // nothing of the head is searched
        }
    }
    text.append(html, copied, std::string::npos);
    return text;
}

namespace {

// Whether an element of these roles and text is searched.
bool isSearched(SfmMarkerTypeSet types, bool hasText) {
    return !types.contains(ALSSfmMarkerType::SECTION_HEADING) && !types.contains(ALSSfmMarkerType::COMMENT) && hasText;
}

} // namespace

SearchableChapter SearchableChapter::fromElements(const ALSBook& book, const ALSChapter& chapter,
                                                  const ALSMarkers& markers, WorkMeter* meter) {
    SearchableChapter prepared(book.getBookId(), chapter.getChapterNumber());
    // The visible text is never longer than the markup it comes from, but
    // for the brackets of an alternative verse number.
    std::size_t pieces = 0;
    std::size_t verses = 1;
    std::size_t bytes = 0;
    for (const ALSElement& element : chapter.getElements()) {
        const SfmMarkerTypeSet types = markers.getMarkerTypes(element.getMarker());
        verses += types.contains(ALSSfmMarkerType::VERSE_NUMBER) ? 1U : 0U;
        if (isSearched(types, element.hasContent())) {
            ++pieces;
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
        if (isSearched(types, element.hasContent())) {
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
    if (mVerseIds.empty() || mVerseIds.back() != verseId) {
        mVerseIds.emplace_back(verseId);
        mReferences.emplace_back(mBookId, mChapterNumber, verseId);
    }
    Piece piece;
    piece.begin = mText.size();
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
    mBooks.insert_or_assign(std::string(bookId), std::move(chapters));
}

} // namespace vellumry::search
