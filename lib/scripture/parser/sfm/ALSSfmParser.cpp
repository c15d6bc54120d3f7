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
#include "scripture/parser/sfm/SfmLines.h"
#include "scripture/parser/sfm/SfmNoteOpenings.h"
#include "scripture/parser/sfm/SfmProblemText.h"

#include <algorithm>
#include <memory>

namespace {

using Type = ALSSfmMarkerType;
using vellumry::SfmMarkerTypeSet;

std::string_view withoutByteOrderMark(std::string_view line) {
    if (line.starts_with(ALCStringUtils::UTF8_BOM)) {
        line.remove_prefix(ALCStringUtils::UTF8_BOM.size());
    }
    return line;
}

// "ide", "imt", "ip", "ib", "iex" and unknown markers that start with "i";
// "id" itself is not one.
bool isIntroductionMarker(std::string_view marker, SfmMarkerTypeSet types) {
    return marker.starts_with('i') && !types.contains(Type::ID);
}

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
        // Leaving a chapter: the room its lists left unused serves the next one.
        if (mChapter != nullptr && mChapter != &chapter) {
            mChapter->shrinkToFit();
        }
        mChapter = &chapter;
        mChapter->setLoaded(true);
    }
    // The chapter this pass has begun to fill, if any.
    ALSChapter* chapterInProgress() const {
        return mChapter != nullptr && mChapter->getElements().size() > 0 ? mChapter : nullptr;
    }
    void readLine(const vellumry::SfmLineParts& line, std::string_view content);
    // Note openings written with odd blanks, which may only show once a
    // continuation line has joined the element, are written the usual way
    // when the element is complete.
    void tidyLastElement();
    void readStoryLine(std::string_view marker, std::string_view index, std::string_view content);
    void readBodyLine(const vellumry::SfmLineParts& line, std::string_view content, SfmMarkerTypeSet types);
    // Text that no element keeps, when the problems are recorded.
    void dropped(std::size_t line, std::string what, std::string_view text) {
        if (mProblems != nullptr) {
            mProblems->push_back(vellumry::Result::problem(line, what + ": " + vellumry::quotedExcerpt(text)));
        }
    }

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
    // The marker of the last line that had one; empty before the first.
    std::string mLastMarker;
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
        mLastMarker = vellumry::sfmMarkerName(line.marker);
    }
}

void LoadPass::tidyLastElement() {
    if (mLastElement != nullptr) {
        if (const std::optional<std::string> tidy = vellumry::tidyNoteOpenings(mLastElement->getContent())) {
            mLastElement->setContent(*tidy);
        }
        // Continuation lines grew the text a doubling at a time.
        mLastElement->shrinkToFit();
    }
}

void LoadPass::readLine(const vellumry::SfmLineParts& line, std::string_view content) {
    const std::string_view marker = line.marker;
    if (line.isContinuation()) {
        if (!ALCStringUtils::isNotBlank(content)) {
            return;
        }
        if (mLastElement != nullptr) {
            mLastElement->appendContent(content);
        } else if (mLastMarker.empty()) {
            dropped(mLine, "text before the first marker is dropped", content);
        } else {
            dropped(mLine, "text after \\" + mLastMarker + " is dropped", content);
        }
        return;
    }
    if (marker == "c") {
        makeCurrent(mBook.getOrAddChapter(line.index));
        flushHeadings();
        mLastElement = &mChapter->addElement("c", line.index, content);
        return;
    }
    if (marker == "cp") {
        if (mChapter != nullptr) {
            mChapter->setPublishedChapterCharacter(content);
        } else {
            dropped(mLine, "\\cp before the first chapter is dropped", content);
        }
        return;
    }
    const SfmMarkerTypeSet types = ALSMarker::getMarkerTypes(line.definition);
    if (types.contains(Type::STORY)) {
        readStoryLine(marker, line.index, content);
        return;
    }
    const bool introduction = isIntroductionMarker(marker, types);
    if (!introduction && types.contains(Type::SECTION_HEADING)) {
        holdBack(marker, line.index, content);
    } else if (types.contains(Type::COMMENT)) {
        // Nothing is kept, and a continuation goes on extending the element
        // before the comment.
    } else if (types.contains(Type::MAJOR_TITLE) && types.contains(Type::ENDING)) {
        holdBack(marker, {}, content);
    } else if (types.contains(Type::ID) || types.contains(Type::BOOK_HEADER) || types.contains(Type::MAJOR_TITLE)) {
        mLastElement = mBook.addElement(marker, types, content, chapterInProgress());
    } else if (introduction) {
        if (mBook.hasChapter()) {
            flushHeadings();
        }
        mLastElement = mBook.addElement(marker, types, content, chapterInProgress());
        if (mLastElement == nullptr && ALCStringUtils::isNotBlank(content)) {
            // An introduction marker that the table does not hold is filed nowhere.
            dropped(mLine, "the text of \\" + std::string(vellumry::sfmMarkerName(marker)) + " is dropped", content);
        }
    } else {
        readBodyLine(line, content, types);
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
    mLastElement = &mChapter->addElement(line.marker, line.index, content);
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
    const bool needsBreaks = std::any_of(lines.begin(), lines.end(),
                                         [this](std::string_view line) { return needsLineBreaks(line, mMarkers); });
    if (!needsBreaks) {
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
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = i == 0 ? withoutByteOrderMark(lines[i]) : lines[i];
        pass.read(vellumry::splitSfmLine(line, mMarkers), (origins != nullptr ? (*origins)[i] : i) + 1);
    }
    pass.finish();
}

void ALSSfmParser::addElementsFromBuffer(ALSChapter* chapter, ALSElements& buffer) {
    if (chapter == nullptr) {
        return;
    }
    for (std::unique_ptr<ALSElement>& element : buffer.releaseAll()) {
        chapter->addElement(std::move(element));
    }
}
