#include "scripture/search/SearchableBook.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"
#include "scripture/library/ChapterVerseNumbers.h"
#include "scripture/parser/sfm/ALSMarker.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLineParts.h"
#include "scripture/parser/sfm/SfmLineRoles.h"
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
    // An element whose text stands in no line as it is.
    Element(SfmMarkerTypeSet roles, std::string words) : types(roles), joined(std::move(words)), isJoined(true) {}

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
    explicit BookPass(const ALSMarkers& markers) : mMarkers(markers) {}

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
    // As the reader: text after a chapter number or a blank line, which keep
    // no text, goes into a paragraph of its own.
    void readOutsideParagraph(std::string_view text);
    void continueChapterLine(std::string_view text);

    // What the last element is, when it keeps no text.
    enum class KeepsNoText { No, Chapter, BlankLine, IntroductionBlankLine };

    std::vector<std::unique_ptr<Chapter>> mChapters;
    std::map<int32_t, Chapter*> mChaptersByNumber;
    Chapter* mChapter = nullptr;
    std::deque<Element> mPendingHeadings;
    Element* mLastElement = nullptr;
    KeepsNoText mKeepsNoText = KeepsNoText::No;
    // The last line that had a marker was a remark, which its lines belong to.
    bool mInRemark = false;
    const ALSMarkers& mMarkers;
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

void BookPass::readOutsideParagraph(std::string_view text) {
    if (!ALCStringUtils::isNotBlank(text) || mLastElement == nullptr || holdsOnlySfmMilestones(text)) {
        return;
    }
    const std::string trimmed(vellumry::text::trimBlanks(text));
    if (mKeepsNoText == KeepsNoText::IntroductionBlankLine) {
        constexpr std::string_view kParagraph = "ip";
        mLastElement = addToBook(kParagraph, mMarkers.getMarkerTypes(kParagraph), {});
        if (mLastElement != nullptr) {
            *mLastElement = Element(mLastElement->types, trimmed);
        }
    } else {
        flushHeadings();
        mLastElement = &mChapter->elements.emplace_back(mMarkers.getMarkerTypes("p"), trimmed);
    }
    mKeepsNoText = KeepsNoText::No;
}

void BookPass::continueChapterLine(std::string_view text) {
    const SfmChapterLineText parts = splitSfmChapterLineText(text);
    if (!parts.alternateNumber.empty()) {
        mLastElement->append(parts.alternateNumber);
    }
    readOutsideParagraph(std::string(parts.before).append(parts.after));
}

bool BookPass::read(const SfmLineParts& line) {
    const std::string_view marker = line.marker;
    if (line.isContinuation()) {
        if (mLastElement == nullptr || mInRemark || !ALCStringUtils::isNotBlank(line.content)) {
            return true;
        }
        if (mKeepsNoText == KeepsNoText::Chapter) {
            continueChapterLine(line.content);
        } else if (mKeepsNoText != KeepsNoText::No) {
            readOutsideParagraph(line.content);
        } else {
            mLastElement->append(line.content);
        }
        return true;
    }
    const SfmMarkerTypeSet types = ALSMarker::getMarkerTypes(line.definition);
    // The lines after a remark are its own; those after the file's data are dropped.
    mInRemark = isSfmRemark(marker, types) || isSfmFileData(marker, types);
    if (marker == "c") {
        makeCurrent(chapterOf(line.index));
        flushHeadings();
        const SfmChapterLineText parts = splitSfmChapterLineText(line.content);
        mLastElement = &add(*mChapter, types, line.index, parts.alternateNumber);
        mKeepsNoText = KeepsNoText::Chapter;
        if (parts.label && ALCStringUtils::isNotBlank(*parts.label)) {
            // The chapter's label written on its line.
            mLastElement = &add(*mChapter, mMarkers.getMarkerTypes("cl"), {}, *parts.label);
            mKeepsNoText = KeepsNoText::No;
            return true;
        }
        readOutsideParagraph(std::string(parts.before).append(parts.after));
        return true;
    }
    if (marker == "cp") {
        return true;
    }
    if (types.contains(Type::STORY)) {
        return false;
    }
    const bool introduction = marker.starts_with('i') && !types.contains(Type::ID);
    const bool keepsNoText = keepsNoSfmText(marker, types);
    if (!introduction && types.contains(Type::SECTION_HEADING)) {
        mLastElement = &mPendingHeadings.emplace_back(types, line.index, line.content);
    } else if (types.contains(Type::COMMENT)) {
        // Nothing is kept; after a page break a continuation goes on
        // extending the element before.
        return true;
    } else if (types.contains(Type::MAJOR_TITLE) && types.contains(Type::ENDING)) {
        mLastElement = &mPendingHeadings.emplace_back(types, std::string_view(), line.content);
    } else if (types.contains(Type::ID) || types.contains(Type::BOOK_HEADER) || types.contains(Type::MAJOR_TITLE)) {
        mLastElement = addToBook(marker, types, line.content);
    } else if (introduction) {
        if (!mChapters.empty()) {
            flushHeadings();
        }
        mLastElement = addToBook(marker, types, keepsNoText ? std::string_view() : line.content);
        if (keepsNoText) {
            mKeepsNoText = KeepsNoText::IntroductionBlankLine;
            readOutsideParagraph(line.content);
            return true;
        }
    } else {
        if (mChapter == nullptr) {
            makeCurrent(chapterOf({}));
        }
        flushHeadings();
        mLastElement = &add(*mChapter, types, line.index, keepsNoText ? std::string_view() : line.content);
        if (keepsNoText) {
            mKeepsNoText = KeepsNoText::BlankLine;
            readOutsideParagraph(line.content);
            return true;
        }
    }
    mKeepsNoText = KeepsNoText::No;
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
    BookPass pass(markers);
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
            element.searched = isSearchedElement(element.types, ALCStringUtils::isNotBlank(element.text()));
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
