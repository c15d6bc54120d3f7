#include "scripture/search/SearchableBook.h"

#include "common/utils/ALCStringUtils.h"
#include "scripture/library/ChapterVerseNumbers.h"
#include "scripture/parser/sfm/ALSMarker.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLineParts.h"
#include "scripture/parser/sfm/SfmTextTidying.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <utility>

namespace vellumry::search {

namespace {

using Type = ALSSfmMarkerType;

// What a search needs of an element: its roles, verse number and text.
// The text stays a view into the lines until a continuation line extends it.
struct Element {
    Element() = default;
    Element(SfmMarkerTypeSet roles, std::string_view verse, std::string_view words)
        : types(roles), index(verse), content(words) {}

    SfmMarkerTypeSet types;
    std::string_view index;
    std::string_view content;
    std::string joined;
    bool isJoined = false;
    // Its text goes into the search, once the chapter is complete.
    bool searched = false;

    std::string_view text() const { return isJoined ? std::string_view(joined) : content; }

    // As ALSElement::appendContent: joined with one blank, or in place of a
    // blank text.
    void append(std::string_view more) {
        if (ALCStringUtils::isNotBlank(text())) {
            if (!isJoined) {
                joined = content;
                isJoined = true;
            }
            joined += ' ';
            joined += more;
        } else {
            content = more;
            isJoined = false;
            joined.clear();
        }
    }
};

struct Chapter {
    int32_t number = 0;
    std::deque<Element> elements;
};

// One pass over the lines, deciding what each line becomes as the SFM
// reader's pass does, but keeping only what is searched.
class BookPass {
public:
    // False when the line makes the book one the reader handles otherwise.
    bool read(const SfmLineParts& line);
    // The chapters in number order, the held-back headings placed.
    std::vector<std::unique_ptr<Chapter>> finish();

private:
    Chapter& chapterOf(std::string_view index);
    void makeCurrent(Chapter& chapter) { mChapter = &chapter; }
    Chapter* chapterInProgress() const {
        return mChapter != nullptr && !mChapter->elements.empty() ? mChapter : nullptr;
    }
    void flushHeadings();
    Element& add(Chapter& chapter, SfmMarkerTypeSet types, std::string_view index, std::string_view content) {
        return chapter.elements.emplace_back(types, index, content);
    }
    // As ALSBook::addElement: what a book-level line becomes.
    Element* addToBook(std::string_view marker, SfmMarkerTypeSet types, std::string_view content);

    std::vector<std::unique_ptr<Chapter>> mChapters;
    std::map<int32_t, Chapter*> mChaptersByNumber;
    Chapter* mChapter = nullptr;
    std::deque<Element> mPendingHeadings;
    Element* mLastElement = nullptr;
    // The book's own elements (headers, titles, its introduction): never
    // searched, but continuation lines extend them.
    Element mBookElement;
};

Chapter& BookPass::chapterOf(std::string_view index) {
    const int32_t value = boundedChapterOrVerseNumber(ALCStringUtils::getIntFromString(index));
    const int32_t number = value == 0 ? 1 : value;
    if (const auto found = mChaptersByNumber.find(number); found != mChaptersByNumber.end()) {
        return *found->second;
    }
    Chapter& made = *mChapters.emplace_back(std::make_unique<Chapter>());
    made.number = number;
    mChaptersByNumber.emplace(number, &made);
    return made;
}

void BookPass::flushHeadings() {
    if (mChapter == nullptr) {
        return;
    }
    for (Element& heading : mPendingHeadings) {
        mChapter->elements.push_back(std::move(heading));
    }
    mPendingHeadings.clear();
}

Element* BookPass::addToBook(std::string_view marker, SfmMarkerTypeSet types, std::string_view content) {
    if (marker == "id" || types.contains(Type::COMMENT)) {
        return nullptr;
    }
    Chapter* inProgress = chapterInProgress();
    if (types.contains(Type::INTRODUCTION) || (types.contains(Type::MAJOR_TITLE) && !types.contains(Type::BOOK_HEADER))) {
        if (inProgress != nullptr) {
            return &add(*inProgress, types, {}, content);
        }
    }
    if (types.contains(Type::INTRODUCTION) || types.contains(Type::BOOK_HEADER) || types.contains(Type::MAJOR_TITLE)) {
        mBookElement = Element({}, {}, content);
        return &mBookElement;
    }
    return nullptr;
}

bool BookPass::read(const SfmLineParts& line) {
    const std::string_view marker = line.marker;
    if (line.isContinuation()) {
        if (mLastElement != nullptr && ALCStringUtils::isNotBlank(line.content)) {
            mLastElement->append(line.content);
        }
        return true;
    }
    const SfmMarkerTypeSet types = ALSMarker::getMarkerTypes(line.definition);
    if (marker == "c") {
        makeCurrent(chapterOf(line.index));
        flushHeadings();
        mLastElement = &add(*mChapter, types, line.index, line.content);
        return true;
    }
    if (marker == "cp") {
        return true;
    }
    if (types.contains(Type::STORY)) {
        return false;
    }
    const bool introduction = marker.starts_with('i') && !types.contains(Type::ID);
    if (!introduction && types.contains(Type::SECTION_HEADING)) {
        mLastElement = &mPendingHeadings.emplace_back(types, line.index, line.content);
    } else if (types.contains(Type::COMMENT)) {
        // Nothing is kept; a continuation goes on extending the element before.
    } else if (types.contains(Type::MAJOR_TITLE) && types.contains(Type::ENDING)) {
        mLastElement = &mPendingHeadings.emplace_back(types, std::string_view(), line.content);
    } else if (types.contains(Type::ID) || types.contains(Type::BOOK_HEADER) || types.contains(Type::MAJOR_TITLE)) {
        mLastElement = addToBook(marker, types, line.content);
    } else if (introduction) {
        if (!mChapters.empty()) {
            flushHeadings();
        }
        mLastElement = addToBook(marker, types, line.content);
    } else {
        if (mChapter == nullptr) {
            makeCurrent(chapterOf({}));
        }
        flushHeadings();
        mLastElement = &add(*mChapter, types, line.index, line.content);
    }
    return true;
}

std::vector<std::unique_ptr<Chapter>> BookPass::finish() {
    flushHeadings();
    std::stable_sort(mChapters.begin(), mChapters.end(),
                     [](const std::unique_ptr<Chapter>& a, const std::unique_ptr<Chapter>& b) {
                         return a->number < b->number;
                     });
    return std::move(mChapters);
}

} // namespace

std::optional<std::vector<SearchableChapter>> searchableChaptersOfBook(std::span<const std::string_view> lines,
                                                                      const ALSMarkers& markers,
                                                                      const std::string& bookId, WorkMeter* meter) {
    if (ALCStringUtils::isBlank(bookId)) {
        return std::nullopt;
    }
    // Lines with several paragraph or verse markers are broken as the
    // reader breaks them.
    std::vector<std::string> broken;
    std::vector<std::string_view> brokenViews;
    if (ALSSfmParser::anyLineNeedsBreaks(lines, markers)) {
        std::vector<std::size_t> origins;
        broken = ALSSfmParser::breakLinesForLoading(lines, markers, origins);
        brokenViews.assign(broken.begin(), broken.end());
        lines = brokenViews;
    }
    BookPass pass;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!pass.read(splitSfmLine(lines[i], markers))) {
            return std::nullopt;
        }
    }
    const std::vector<std::unique_ptr<Chapter>> chapters = pass.finish();
    if (chapters.empty()) {
        return std::nullopt;
    }
    std::vector<SearchableChapter> searchable;
    searchable.reserve(chapters.size());
    for (const std::unique_ptr<Chapter>& chapter : chapters) {
        // As SearchableChapter::fromElements, sized first: the visible text
        // is no longer than the markup.
        SearchableChapter& prepared = searchable.emplace_back(bookId, chapter->number);
        std::size_t pieces = 0;
        std::size_t verses = 1;
        std::size_t bytes = 0;
        for (Element& element : chapter->elements) {
            verses += element.types.contains(Type::VERSE_NUMBER) ? 1U : 0U;
            element.searched = !element.types.contains(Type::SECTION_HEADING) &&
                               !element.types.contains(Type::COMMENT) && ALCStringUtils::isNotBlank(element.text());
            if (element.searched) {
                ++pieces;
                bytes += element.text().size() + 1;
            }
        }
        prepared.reserve(pieces, verses, bytes);
        std::string_view verseId;
        for (const Element& element : chapter->elements) {
            if (element.types.contains(Type::VERSE_NUMBER)) {
                verseId = element.index;
            }
            if (element.searched) {
                // The text as the reader leaves a complete element.
                const std::optional<std::string> tidy = tidySfmText(element.text());
                prepared.addPiece(verseId, visibleText(tidy ? *tidy : element.text(), markers, meter));
            }
        }
    }
    return searchable;
}

} // namespace vellumry::search
