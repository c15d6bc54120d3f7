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
#include "scripture/parser/sfm/SfmInlineTokens.h"
#include "scripture/parser/sfm/SfmLineParts.h"
#include "scripture/parser/sfm/SfmLines.h"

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
        : mBuilderConfig(builderConfig), mBook(book), mChapter(chapter), mMarkers(markers), mProblems(problems) {}

    // `lineNumber` (1-based) names the line in the problems recorded.
    void read(const vellumry::SfmLineParts& line, std::size_t lineNumber);
    void finish();

private:
    void flushHeadings() { ALSSfmParser::addElementsFromBuffer(mChapter, mPendingHeadings); }
    // Headings wait for the next body element or chapter, so that a heading
    // written just before "\c" opens the new chapter.
    void holdBack(std::string_view marker, std::string_view index, std::string_view content) {
        mLastElement = &mPendingHeadings.add(ALSElement(marker, index, content));
    }
    void makeCurrent(ALSChapter& chapter) {
        mChapter = &chapter;
        mChapter->setLoaded(true);
    }
    // The chapter this pass has begun to fill, if any.
    ALSChapter* chapterInProgress() const {
        return mChapter != nullptr && mChapter->getElements().size() > 0 ? mChapter : nullptr;
    }
    void readLine(const vellumry::SfmLineParts& line);
    void readStoryLine(std::string_view marker, std::string_view index, std::string_view content);
    void readBodyLine(const vellumry::SfmLineParts& line, SfmMarkerTypeSet types);
    void recordProblems(const vellumry::SfmLineParts& line);
    void record(std::string what) { mProblems->push_back(vellumry::Result::problem(mLine, std::move(what))); }
    bool isKnown(std::string_view marker) const;
    // Follows the notes opened and closed on the line, so that a note still
    // open when the file ends is named with the line that opened it.
    void followNotes(const vellumry::SfmLineParts& line, const std::vector<vellumry::SfmInlineToken>& tokens);

    ALCAppConfig* mBuilderConfig;
    ALSBook& mBook;
    ALSChapter* mChapter;
    const ALSMarkers& mMarkers;
    std::vector<vellumry::SfmReadProblem>* mProblems;
    std::size_t mLine = 0;
    ALSElements mPendingHeadings;
    // The note open at the end of the lines read so far, and its line.
    std::string mOpenNote;
    std::size_t mOpenNoteLine = 0;
    // What a continuation line extends; it may sit among the held-back
    // headings, which keep their addresses when they move into a chapter.
    ALSElement* mLastElement = nullptr;
};

void LoadPass::read(const vellumry::SfmLineParts& line, std::size_t lineNumber) {
    mLine = lineNumber;
    if (mProblems != nullptr) {
        recordProblems(line);
    }
    readLine(line);
}

bool LoadPass::isKnown(std::string_view marker) const {
    // The chapter label is written by name, and "p_" paragraphs are the
    // edition's own paragraph styles.
    return mMarkers.hasMarker(marker) || marker == "cl" || marker.starts_with("p_");
}

void LoadPass::recordProblems(const vellumry::SfmLineParts& line) {
    if (line.isContinuation()) {
        if (mLastElement == nullptr && ALCStringUtils::isNotBlank(line.content)) {
            record("text before the first marker is dropped");
        }
    } else if (!isKnown(line.marker) &&
               !(line.marker.ends_with('*') && isKnown(line.marker.substr(0, line.marker.size() - 1)))) {
        // A closing marker alone on its line is as known as its opening one.
        record("unknown marker \\" + std::string(line.marker));
    }
    if (line.marker == "c") {
        const std::string digits = ALCStringUtils::getFirstDigits(line.index);
        if (digits.empty()) {
            record("chapter marker \\c without a number");
        } else if (!vellumry::readBoundedChapterOrVerseNumber(digits)) {
            record("chapter number " + std::string(line.index) + " is beyond " +
                   std::to_string(vellumry::kMaxChapterOrVerseNumber) + "; its text goes into chapter 1");
        }
    }
    if (line.marker == "id") {
        const std::string_view code = line.content.substr(0, line.content.find(' '));
        const std::string& bookId = mBook.getBookId();
        if (ALCStringUtils::isNotBlank(bookId) && ALCStringUtils::isNotBlank(code) && code != bookId) {
            record("the file is for book " + std::string(code) + " but is read as " + bookId);
        }
    }
    const std::vector<vellumry::SfmInlineToken> tokens = vellumry::tokenizeSfmInline(line.content);
    followNotes(line, tokens);
    // Inline markup the page would drop.
    std::string_view reported;
    for (const vellumry::SfmInlineToken& token : tokens) {
        if (token.kind != vellumry::SfmInlineToken::Kind::Text && !token.name.empty() && !isKnown(token.name) &&
            token.name != reported) {
            reported = token.name;
            record("unknown marker \\" + std::string(token.name));
        }
    }
}

void LoadPass::followNotes(const vellumry::SfmLineParts& line, const std::vector<vellumry::SfmInlineToken>& tokens) {
    if (!line.isContinuation() && vellumry::isSfmNoteName(line.marker)) {
        mOpenNote = line.marker;
        mOpenNoteLine = mLine;
    }
    for (const vellumry::SfmInlineToken& token : tokens) {
        if (token.kind == vellumry::SfmInlineToken::Kind::Open && vellumry::isSfmNoteName(token.name)) {
            mOpenNote = token.name;
            mOpenNoteLine = mLine;
        } else if (token.kind == vellumry::SfmInlineToken::Kind::Close && token.name == mOpenNote) {
            mOpenNote.clear();
        }
    }
    if (line.marker.ends_with('*') && line.marker.substr(0, line.marker.size() - 1) == mOpenNote) {
        mOpenNote.clear();
    }
}

void LoadPass::readLine(const vellumry::SfmLineParts& line) {
    const std::string_view marker = line.marker;
    if (line.isContinuation()) {
        if (mLastElement != nullptr && ALCStringUtils::isNotBlank(line.content)) {
            mLastElement->appendContent(line.content);
        }
        return;
    }
    if (marker == "c") {
        makeCurrent(mBook.getOrAddChapter(line.index));
        flushHeadings();
        mLastElement = &mChapter->addElement("c", line.index, line.content);
        return;
    }
    if (marker == "cp") {
        if (mChapter != nullptr) {
            mChapter->setPublishedChapterCharacter(line.content);
        }
        return;
    }
    const SfmMarkerTypeSet types = ALSMarker::getMarkerTypes(line.definition);
    if (types.contains(Type::STORY)) {
        readStoryLine(marker, line.index, line.content);
        return;
    }
    const bool introduction = isIntroductionMarker(marker, types);
    if (!introduction && types.contains(Type::SECTION_HEADING)) {
        holdBack(marker, line.index, line.content);
    } else if (types.contains(Type::COMMENT)) {
        // Nothing is kept, and a continuation goes on extending the element
        // before the comment.
    } else if (types.contains(Type::MAJOR_TITLE) && types.contains(Type::ENDING)) {
        holdBack(marker, {}, line.content);
    } else if (types.contains(Type::ID) || types.contains(Type::BOOK_HEADER) || types.contains(Type::MAJOR_TITLE)) {
        mLastElement = mBook.addElement(marker, types, line.content, chapterInProgress());
    } else if (introduction) {
        if (mBook.hasChapter()) {
            flushHeadings();
        }
        mLastElement = mBook.addElement(marker, types, line.content, chapterInProgress());
    } else {
        readBodyLine(line, types);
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

void LoadPass::readBodyLine(const vellumry::SfmLineParts& line, SfmMarkerTypeSet types) {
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
    mLastElement = &mChapter->addElement(line.marker, line.index, line.content);
}

void LoadPass::finish() {
    if (mProblems != nullptr && !mOpenNote.empty()) {
        mProblems->push_back(vellumry::Result::problem(mOpenNoteLine, "note \\" + std::string(mOpenNote) +
                                                                          " is cut off by the end of the file"));
    }
    // Headings left when the text ends outside any chapter are dropped.
    flushHeadings();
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
