#include "scripture/parser/sfm/ALSSfmParser.h"

#include "common/ALCAppConfig.h"
#include "common/config/ALCImageMotion.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSElements.h"
#include "scripture/library/ChapterVerseNumbers.h"
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/SfmFaultFinder.h"
#include "scripture/parser/sfm/SfmInlineTokens.h"
#include "scripture/parser/sfm/SfmLineParts.h"
#include "scripture/parser/sfm/SfmLineRoles.h"
#include "scripture/parser/sfm/SfmLines.h"
#include "scripture/parser/sfm/SfmProblemText.h"
#include "scripture/parser/sfm/SfmTextTidying.h"

#include <algorithm>
#include <memory>
#include <span>

namespace {

using Type = ALSSfmMarkerType;
using vellumry::SfmMarkerTypeSet;

// "ide", "imt", "ip", "ib", "iex" and unknown markers that start with "i";
// "id" itself is not one.
bool isIntroductionMarker(std::string_view marker, SfmMarkerTypeSet types) {
    return marker.starts_with('i') && !types.contains(Type::ID);
}

// The paragraphs that text standing outside any paragraph is read into.
constexpr std::string_view kParagraph = "p";
constexpr std::string_view kIntroductionParagraph = "ip";

bool chaptersInOrder(ALSBook& book) {
    if (!book.hasChapter()) {
        return true;
    }
    const ALSBook::Chapters& chapters = book.getChapters();
    return std::is_sorted(chapters.begin(), chapters.end(), [](const ALSChapter& a, const ALSChapter& b) {
        return a.getChapterNumber() < b.getChapterNumber();
    });
}

// The state of one pass over the lines of a file.
class LoadPass {
public:
    LoadPass(ALCAppConfig* builderConfig, ALSBook& book, ALSChapter* chapter, const ALSMarkers& markers,
             std::vector<vellumry::SfmReadProblem>* problems)
        : mBuilderConfig(builderConfig), mBook(book), mChapter(chapter), mMarkers(markers), mProblems(problems) {
        if (mProblems != nullptr) {
            mFaults.emplace(markers, book.getBookId(), *mProblems);
        }
    }

    // `lineNumber` (1-based) names the line in the problems recorded.
    void read(const vellumry::SfmLineParts& line, std::size_t lineNumber);
    // A line and the continuation lines after it, with their numbers. When
    // the line always makes an element, their texts are joined first and the
    // element is made once with all of it, rather than grown line by line.
    void readWithContinuations(std::span<const vellumry::SfmLineParts> lines, std::span<const std::size_t> lineNumbers);
    void finish();

private:
    void flushHeadings() {
        ALSSfmParser::addElementsFromBuffer(mChapter, mPendingHeadings);
        mPendingHeadingLines.clear();
    }
    // Headings wait for the next body element or chapter, so that a heading
    // written just before "\c" opens the new chapter.
    void holdBack(std::string_view marker, std::string_view index, std::string_view content) {
        mLastElement = &mPendingHeadings.add(ALSElement(marker, index, content));
        mPendingHeadingLines.push_back(mLine);
    }
    void makeCurrent(ALSChapter& chapter) {
        // Leaving a chapter: the room its lists left unused serves the next
        // one, which is given as much room as it held, since chapters of a
        // book run to much the same length.
        if (mChapter != nullptr && mChapter != &chapter) {
            if (chapter.getElements().isEmpty()) {
                chapter.reserve(mChapter->getElements().size(), mChapter->getVerseNumbers().size());
            }
            mChapter->shrinkToFit();
        }
        mChapter = &chapter;
        mChapter->setLoaded(true);
    }
    // The chapter this pass has begun to fill, if any.
    ALSChapter* chapterInProgress() const {
        return mChapter != nullptr && mChapter->getElements().size() > 0 ? mChapter : nullptr;
    }
    // What a line that is no continuation becomes.
    enum class LineKind {
        Chapter,
        PublishedChapter,
        Story,
        Heading,
        Comment,
        EndingTitle,
        BookElement,
        Introduction,
        Body
    };
    static LineKind kindOf(const vellumry::SfmLineParts& line, SfmMarkerTypeSet types);
    void readLine(const vellumry::SfmLineParts& line, std::string_view content);
    // Escapes, tabs after markers and note openings written with odd blanks,
    // which may only show once a continuation line has joined the element,
    // are written the one way when the element is complete.
    void tidyLastElement();
    void readStoryLine(std::string_view marker, std::string_view index, std::string_view content);
    void readBodyLine(const vellumry::SfmLineParts& line, std::string_view content, SfmMarkerTypeSet types);
    void readChapterLine(const vellumry::SfmLineParts& line, std::string_view content);
    // Text after a chapter number, its published character, a blank line,
    // a rule or a sidebar's start or end, which keep no text, stands outside
    // any paragraph: it is read as the paragraph text it is, in a paragraph
    // of its own, and named with the marker it follows (`after`, "\c 1").
    // Milestones alone are no text: they make no paragraph.
    void readOutsideParagraph(std::string_view text, std::string_view after);
    // The same where the marker it follows made no element: `introduction`
    // tells whether it stands in the introduction.
    void readOutsideParagraph(std::string_view text, std::string_view after, bool introduction);
    // The chapter's label written on its line ("\c 1 \cl Psalm One").
    void addChapterLabel(const std::optional<std::string_view>& label);
    // A continuation of the chapter line: its alternate number stays with
    // it, and the text beside it is read outside any paragraph.
    void continueChapterLine(std::string_view text);
    // The marker a continuation line follows, as a problem names it.
    std::string lastMarkerName() const;
    // Text that no page shows, and what becomes of it, when the problems
    // are recorded.
    void named(std::size_t line, const std::string& what, std::string_view text) {
        if (mProblems != nullptr) {
            mProblems->push_back(vellumry::Result::problem(line, what + ": " + vellumry::quotedExcerpt(text)));
        }
    }
    // Text that no element keeps.
    void dropped(std::size_t line, const std::string& what, std::string_view text) { named(line, what, text); }

    ALCAppConfig* mBuilderConfig;
    ALSBook& mBook;
    ALSChapter* mChapter;
    const ALSMarkers& mMarkers;
    std::vector<vellumry::SfmReadProblem>* mProblems;
    std::optional<vellumry::SfmFaultFinder> mFaults;
    std::size_t mLine = 0;
    ALSElements mPendingHeadings;
    std::vector<std::size_t> mPendingHeadingLines;
    // What a continuation line extends; it may sit among the held-back
    // headings, which keep their addresses when they move into a chapter.
    ALSElement* mLastElement = nullptr;
    // The marker of the last line that had one, as it stands in the lines,
    // which outlive the pass; empty before the first.
    std::string_view mLastMarker;
    // The last line that had a marker was a remark, which the lines that
    // go on after it belong to.
    bool mInRemark = false;
    // It was the file's own data, which the lines after it are no part of.
    bool mInFileData = false;
    // The texts of a line and its continuation lines, joined.
    std::string mJoined;
};

void LoadPass::read(const vellumry::SfmLineParts& line, std::size_t lineNumber) {
    mLine = lineNumber;
    if (mFaults) {
        mFaults->read(line, lineNumber);
    }
    if (!line.isContinuation()) {
        tidyLastElement();
    }
    readLine(line, line.content);
    if (!line.isContinuation()) {
        const SfmMarkerTypeSet types = ALSMarker::getMarkerTypes(line.definition);
        mLastMarker = line.marker;
        mInRemark = isSfmRemark(line.marker, types);
        mInFileData = vellumry::isSfmFileData(line.marker, types);
    }
}

void LoadPass::readWithContinuations(std::span<const vellumry::SfmLineParts> lines,
                                     std::span<const std::size_t> lineNumbers) {
    const vellumry::SfmLineParts& first = lines.front();
    bool makesElement = false;
    if (lines.size() > 1 && !first.isContinuation()) {
        const SfmMarkerTypeSet types = ALSMarker::getMarkerTypes(first.definition);
        const LineKind kind = kindOf(first, types);
        // A chapter number or a blank line keeps no text: what follows it
        // is read line by line, so that each line is named where it stands.
        makesElement = kind == LineKind::Heading || kind == LineKind::EndingTitle ||
                       (kind == LineKind::Body && !keepsNoSfmText(first.marker, types));
    }
    if (!makesElement) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            read(lines[i], lineNumbers[i]);
        }
        return;
    }
    // As each continuation line would extend the element: blank ones add nothing.
    mJoined.assign(first.content);
    for (const vellumry::SfmLineParts& line : lines.subspan(1)) {
        if (ALCStringUtils::isNotBlank(line.content)) {
            ALSElement::appendContinuation(mJoined, line.content);
        }
    }
    mLine = lineNumbers.front();
    if (mFaults) {
        mFaults->read(first, mLine);
    }
    tidyLastElement();
    readLine(first, mJoined);
    mLastMarker = first.marker;
    mInRemark = false;
    mInFileData = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        mLine = lineNumbers[i];
        if (mFaults) {
            mFaults->read(lines[i], mLine);
        }
    }
}

LoadPass::LineKind LoadPass::kindOf(const vellumry::SfmLineParts& line, SfmMarkerTypeSet types) {
    const std::string_view marker = line.marker;
    if (marker == "c") {
        return LineKind::Chapter;
    }
    if (marker == "cp") {
        return LineKind::PublishedChapter;
    }
    if (types.contains(Type::STORY)) {
        return LineKind::Story;
    }
    const bool introduction = isIntroductionMarker(marker, types);
    if (!introduction && types.contains(Type::SECTION_HEADING)) {
        return LineKind::Heading;
    }
    if (types.contains(Type::COMMENT)) {
        return LineKind::Comment;
    }
    if (types.contains(Type::MAJOR_TITLE) && types.contains(Type::ENDING)) {
        return LineKind::EndingTitle;
    }
    if (types.contains(Type::ID) || types.contains(Type::BOOK_HEADER) || types.contains(Type::MAJOR_TITLE)) {
        return LineKind::BookElement;
    }
    return introduction ? LineKind::Introduction : LineKind::Body;
}

void LoadPass::tidyLastElement() {
    if (mLastElement != nullptr) {
        if (const std::optional<std::string> tidy = vellumry::tidySfmText(mLastElement->getContent())) {
            mLastElement->setContent(*tidy);
        }
        // Continuation lines grew the text a doubling at a time.
        mLastElement->shrinkToFit();
    }
}

void LoadPass::readLine(const vellumry::SfmLineParts& line, std::string_view content) {
    const std::string_view marker = line.marker;
    if (line.isContinuation()) {
        if (!ALCStringUtils::isNotBlank(content) || mInRemark) {
            return;
        }
        if (mInFileData) {
            dropped(mLine, "text after \\" + std::string(vellumry::sfmMarkerName(mLastMarker)) + " is dropped",
                    content);
            return;
        }
        if (mLastElement != nullptr && mLastElement->getMarker() == "c") {
            continueChapterLine(content);
        } else if (mLastElement != nullptr &&
                   keepsNoSfmText(mLastElement->getMarker(), mMarkers.getMarkerTypes(mLastElement->getMarker()))) {
            readOutsideParagraph(content, lastMarkerName());
        } else if (mLastElement != nullptr) {
            if (mMarkers.getMarkerTypes(mLastElement->getMarker()).contains(Type::BOOK_HEADER)) {
                // It goes on with the header, as every line goes on with its element.
                named(mLine,
                      "text after \\" + mLastElement->getMarker() +
                          " goes into the book's name, which no page shows as text",
                      content);
            }
            mLastElement->appendContent(content);
        } else if (mLastMarker.empty()) {
            dropped(mLine, "text before the first marker is dropped", content);
        } else {
            dropped(mLine, "text after \\" + std::string(vellumry::sfmMarkerName(mLastMarker)) + " is dropped",
                    content);
        }
        return;
    }
    const SfmMarkerTypeSet types = ALSMarker::getMarkerTypes(line.definition);
    switch (kindOf(line, types)) {
    case LineKind::Chapter:
        readChapterLine(line, content);
        break;
    case LineKind::PublishedChapter:
        if (mChapter != nullptr) {
            mChapter->setPublishedChapterCharacter(content);
        } else {
            dropped(mLine, "\\cp before the first chapter is dropped", content);
        }
        break;
    case LineKind::Story:
        readStoryLine(marker, line.index, content);
        break;
    case LineKind::Heading:
        holdBack(marker, line.index, content);
        break;
    case LineKind::Comment:
        // Nothing is kept. The lines after a remark are the remark's; after
        // a page break or the end of an introduction they go on extending
        // the element before it, and text on the line of one stands outside
        // any paragraph.
        if (vellumry::isSfmTextlessComment(marker, types)) {
            readOutsideParagraph(content, "\\" + std::string(vellumry::sfmMarkerName(marker)),
                                 isIntroductionMarker(marker, types));
        }
        break;
    case LineKind::EndingTitle:
        holdBack(marker, {}, content);
        break;
    case LineKind::BookElement:
        mLastElement = mBook.addElement(marker, types, content, chapterInProgress());
        break;
    case LineKind::Introduction:
        if (mBook.hasChapter()) {
            flushHeadings();
        }
        if (keepsNoSfmText(marker, types)) {
            mLastElement = mBook.addElement(marker, types, {}, chapterInProgress());
            readOutsideParagraph(content, "\\" + std::string(marker));
            break;
        }
        mLastElement = mBook.addElement(marker, types, content, chapterInProgress());
        if (mLastElement == nullptr && ALCStringUtils::isNotBlank(content)) {
            // An introduction marker that the table does not hold is filed nowhere.
            dropped(mLine, "the text of \\" + std::string(vellumry::sfmMarkerName(marker)) + " is dropped", content);
        }
        break;
    case LineKind::Body:
        readBodyLine(line, content, types);
        break;
    }
}

void LoadPass::readStoryLine(std::string_view marker, std::string_view index, std::string_view content) {
    mBook.setBookType(ALSBookType::PICTURE_STORY);
    if (marker == "page") {
        makeCurrent(mBook.getOrAddChapter(index));
        return;
    }
    if (mChapter == nullptr) {
        return;
    }
    const std::string_view trimmed = vellumry::text::trimBlanks(content);
    if (marker == "img") {
        // The first picture of a page wins.
        if (!mChapter->hasImage()) {
            mChapter->setImageFilename(trimmed);
        }
        return;
    }
    const bool start = marker == "imgms";
    if (!start && marker != "imgme") {
        return;
    }
    if (!mChapter->hasImageMotion()) {
        mChapter->setImageMotion(ALCImageMotion());
    }
    ALCImageMotion& motion = *mChapter->getImageMotion();
    if (start && !motion.hasStartRect()) {
        motion.setStartRect(trimmed);
    } else if (!start && !motion.hasEndRect()) {
        motion.setEndRect(trimmed);
    }
}

void LoadPass::readBodyLine(const vellumry::SfmLineParts& line, std::string_view content, SfmMarkerTypeSet types) {
    if (mChapter == nullptr) {
        makeCurrent(mBook.getOrAddChapter(std::string_view{}));
    }
    if (mBuilderConfig != nullptr) {
        if (types.contains(Type::VERSE_NUMBER)) {
            mBuilderConfig->setTrait(ALSConfig::TRAIT_VERSE_NUMBERS, true);
        } else if (types.contains(Type::VIDEO)) {
            mBuilderConfig->setTrait(ALCAppConfig::TRAIT_VIDEO, true);
        }
    }
    flushHeadings();
    if (keepsNoSfmText(line.marker, types)) {
        // A sidebar's category ("\esb \cat People\cat*") stays with its start.
        const vellumry::SfmSpanCut category = vellumry::isSfmSidebarBoundary(line.marker)
                                                  ? vellumry::cutSfmSpan(content, "cat")
                                                  : vellumry::SfmSpanCut{.span = {}, .before = content, .after = {}};
        mLastElement = &mChapter->addElement(line.marker, line.index, category.span);
        readOutsideParagraph(std::string(category.before).append(category.after), "\\" + std::string(line.marker));
        return;
    }
    mLastElement = &mChapter->addElement(line.marker, line.index, content);
}

void LoadPass::readChapterLine(const vellumry::SfmLineParts& line, std::string_view content) {
    makeCurrent(mBook.getOrAddChapter(line.index));
    flushHeadings();
    const vellumry::SfmChapterLineText parts = vellumry::splitSfmChapterLineText(content);
    mLastElement = &mChapter->addElement("c", line.index, parts.alternateNumber);
    addChapterLabel(parts.label);
    readOutsideParagraph(std::string(parts.before).append(parts.after),
                         line.index.empty() ? std::string("\\c") : "\\c " + std::string(line.index));
}

void LoadPass::addChapterLabel(const std::optional<std::string_view>& label) {
    if (label && ALCStringUtils::isNotBlank(*label)) {
        mLastElement = &mChapter->addElement("cl", std::string_view{}, *label);
    }
}

void LoadPass::continueChapterLine(std::string_view text) {
    const vellumry::SfmChapterLineText parts = vellumry::splitSfmChapterLineText(text);
    if (!parts.alternateNumber.empty()) {
        mLastElement->appendContent(parts.alternateNumber);
    }
    addChapterLabel(parts.label);
    readOutsideParagraph(std::string(parts.before).append(parts.after), lastMarkerName());
}

std::string LoadPass::lastMarkerName() const {
    // "\cp" makes no element: the chapter's stays the last.
    if (mLastMarker == "cp" || mLastElement == nullptr) {
        return "\\" + std::string(vellumry::sfmMarkerName(mLastMarker));
    }
    return "\\" + mLastElement->getMarker() + (mLastElement->hasIndex() ? " " + mLastElement->getIndex() : "");
}

void LoadPass::readOutsideParagraph(std::string_view text, std::string_view after) {
    if (mLastElement == nullptr) {
        return;
    }
    const std::string& before = mLastElement->getMarker();
    readOutsideParagraph(text, after, isIntroductionMarker(before, mMarkers.getMarkerTypes(before)));
}

void LoadPass::readOutsideParagraph(std::string_view text, std::string_view after, bool introduction) {
    if (!ALCStringUtils::isNotBlank(text) || vellumry::holdsOnlySfmMilestones(text)) {
        return;
    }
    if (mProblems != nullptr) {
        mProblems->push_back(vellumry::Result::problem(
            mLine, "text after " + std::string(after) +
                       " stands outside a paragraph; it is shown as a paragraph of its own: " +
                       vellumry::quotedExcerpt(text)));
    }
    const std::string_view trimmed = vellumry::text::trimBlanks(text);
    if (introduction) {
        mLastElement = mBook.addElement(kIntroductionParagraph, mMarkers.getMarkerTypes(kIntroductionParagraph),
                                        trimmed, chapterInProgress());
        return;
    }
    if (mChapter == nullptr) {
        makeCurrent(mBook.getOrAddChapter(std::string_view{}));
    }
    flushHeadings();
    mLastElement = &mChapter->addElement(kParagraph, std::string_view{}, trimmed);
}

void LoadPass::finish() {
    tidyLastElement();
    if (mFaults) {
        mFaults->finish();
    }
    // Headings left when the text ends outside any chapter are dropped.
    if (mChapter == nullptr) {
        for (std::size_t i = 0; i < mPendingHeadings.size(); ++i) {
            const ALSElement& heading = *mPendingHeadings.get(i);
            dropped(mPendingHeadingLines[i], "heading \\" + heading.getMarker() + " outside any chapter is dropped",
                    heading.getContent());
        }
    }
    flushHeadings();
    if (mChapter != nullptr) {
        mChapter->shrinkToFit();
    }
    // A file that numbers its chapters out of order still reads front to back.
    if (!chaptersInOrder(mBook)) {
        mBook.sortChapters();
    }
}

} // namespace

ALSSfmParser::ALSSfmParser(ALSAppLibrary& library)
    : ALSSfmParser(library.getConfig().getMarkers(), library.isFolvane() ? &library.getConfig() : nullptr) {}

namespace {

std::vector<std::string_view> viewsOf(const ALSSfmParser::Lines& lines) {
    return std::vector<std::string_view>(lines.begin(), lines.end());
}

// Empties what a chapter's own file replaces.
void clearForChapterFile(ALSBook& book, ALSChapter* chapter) {
    if (chapter != nullptr) {
        chapter->clear();
    }
    if (!book.hasIntroduction() && chapter == book.getFirstChapter()) {
        book.getHeaders().clear();
        book.getTitles().clear();
    }
}

void addChaptersWhenNoneRead(ALSBook& book) {
    if (!book.hasChapter()) {
        book.addChaptersFromChapterNumbers();
    }
}

} // namespace

void ALSSfmParser::loadBookFromStringList(const Lines& lines, ALSBook& book) const {
    book.clearForReload();
    loadFromStringList(lines, book, nullptr);
    addChaptersWhenNoneRead(book);
}

void ALSSfmParser::loadBookFromText(const vellumry::SfmText& text, ALSBook& book) const {
    book.clearForReload();
    loadFromLineViews(text.lines(), book, nullptr);
    addChaptersWhenNoneRead(book);
}

void ALSSfmParser::loadChapterFromStringList(const Lines& lines, ALSBook& book, ALSChapter* chapter) const {
    clearForChapterFile(book, chapter);
    loadFromStringList(lines, book, chapter);
}

void ALSSfmParser::loadChapterFromText(const vellumry::SfmText& text, ALSBook& book, ALSChapter* chapter) const {
    clearForChapterFile(book, chapter);
    loadFromLineViews(text.lines(), book, chapter);
}

void ALSSfmParser::loadIntroductionFromStringList(const Lines& lines, ALSBook& book) const {
    book.getIntroduction().clear();
    book.getHeaders().clear();
    book.getTitles().clear();
    loadFromStringList(lines, book, nullptr);
}

void ALSSfmParser::loadFromStringList(const Lines& lines, ALSBook& book, ALSChapter* chapter) const {
    loadFromLineViews(viewsOf(lines), book, chapter);
}

void ALSSfmParser::loadFromLineViews(LineViews lines, ALSBook& book, ALSChapter* chapter) const {
    // Lines that hold several paragraph or verse markers are read as if each
    // marker started a line; most files need no copy.
    if (!anyLineNeedsBreaks(lines, mMarkers)) {
        loadLines(lines, nullptr, book, chapter);
        return;
    }
    std::vector<std::size_t> origins;
    const Lines broken = breakLinesForLoading(lines, mMarkers, origins);
    loadLines(viewsOf(broken), &origins, book, chapter);
}

void ALSSfmParser::loadLines(LineViews lines, const std::vector<std::size_t>* origins, ALSBook& book,
                             ALSChapter* chapter) const {
    book.clearNonEmptyChapters();
    LoadPass pass(mBuilderConfig, book, chapter, mMarkers, mProblems);
    const auto partsOf = [&](std::size_t i) { return vellumry::splitSfmLine(lines[i], mMarkers); };
    const auto numberOf = [origins](std::size_t i) { return (origins != nullptr ? (*origins)[i] : i) + 1; };
    // Each line is read with the continuation lines after it, if any.
    std::vector<vellumry::SfmLineParts> group;
    std::vector<std::size_t> numbers;
    vellumry::SfmLineParts next = lines.empty() ? vellumry::SfmLineParts{} : partsOf(0);
    for (std::size_t i = 0; i < lines.size();) {
        const vellumry::SfmLineParts line = next;
        const std::size_t number = numberOf(i++);
        next = i < lines.size() ? partsOf(i) : vellumry::SfmLineParts{};
        if (i == lines.size() || !next.isContinuation()) {
            pass.read(line, number);
            continue;
        }
        group.assign(1, line);
        numbers.assign(1, number);
        for (; i < lines.size() && next.isContinuation(); ++i) {
            group.push_back(next);
            numbers.push_back(numberOf(i));
            next = i + 1 < lines.size() ? partsOf(i + 1) : vellumry::SfmLineParts{};
        }
        pass.readWithContinuations(group, numbers);
    }
    pass.finish();
}

void ALSSfmParser::addElementsFromBuffer(ALSChapter* chapter, ALSElements& buffer) {
    if (chapter == nullptr || buffer.isEmpty()) {
        return;
    }
    for (std::unique_ptr<ALSElement>& element : buffer.releaseAll()) {
        chapter->addElement(std::move(element));
    }
}
