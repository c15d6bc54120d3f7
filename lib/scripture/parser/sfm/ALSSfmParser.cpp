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
#include "scripture/parser/sfm/ALSMarkers.h"
#include "scripture/parser/sfm/SfmLineParts.h"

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
    LoadPass(ALCAppConfig* builderConfig, ALSBook& book, ALSChapter* chapter)
        : mBuilderConfig(builderConfig), mBook(book), mChapter(chapter) {}

    void read(const vellumry::SfmLineParts& line);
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
    void readStoryLine(std::string_view marker, std::string_view index, std::string_view content);
    void readBodyLine(const vellumry::SfmLineParts& line, SfmMarkerTypeSet types);

    ALCAppConfig* mBuilderConfig;
    ALSBook& mBook;
    ALSChapter* mChapter;
    ALSElements mPendingHeadings;
    // What a continuation line extends; it may sit among the held-back
    // headings, which keep their addresses when they move into a chapter.
    ALSElement* mLastElement = nullptr;
};

void LoadPass::read(const vellumry::SfmLineParts& line) {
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

void ALSSfmParser::loadBookFromStringList(const Lines& lines, ALSBook& book) const {
    book.clearForReload();
    loadFromStringList(lines, book, nullptr);
    if (!book.hasChapter()) {
        book.addChaptersFromChapterNumbers();
    }
}

void ALSSfmParser::loadChapterFromStringList(const Lines& lines, ALSBook& book, ALSChapter* chapter) const {
    if (chapter != nullptr) {
        chapter->clear();
    }
    if (!book.hasIntroduction() && chapter == book.getFirstChapter()) {
        book.getHeaders().clear();
        book.getTitles().clear();
    }
    loadFromStringList(lines, book, chapter);
}

void ALSSfmParser::loadIntroductionFromStringList(const Lines& lines, ALSBook& book) const {
    book.getIntroduction().clear();
    book.getHeaders().clear();
    book.getTitles().clear();
    loadFromStringList(lines, book, nullptr);
}

void ALSSfmParser::loadFromStringList(const Lines& lines, ALSBook& book, ALSChapter* chapter) const {
    book.clearNonEmptyChapters();
    LoadPass pass(mBuilderConfig, book, chapter);
    bool firstLine = true;
    for (const std::string& text : lines) {
        const std::string_view line = firstLine ? withoutByteOrderMark(text) : std::string_view(text);
        firstLine = false;
        pass.read(vellumry::splitSfmLine(line, mMarkers));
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
