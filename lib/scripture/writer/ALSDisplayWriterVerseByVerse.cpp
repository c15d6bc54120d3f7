// The verse-by-verse layout: after each verse of the main collection, the
// same verse of up to two further collections, each in a block of its own.
// A verse that another collection numbers differently is found through the
// books' versifications, in another chapter when the mapping leads there.
#include "scripture/writer/ALSDisplayWriter.h"

#include "common/utils/ALCStringUtils.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSElement.h"
#include "scripture/library/ALSElements.h"
#include "scripture/library/ALSVerseRange.h"
#include "scripture/parser/wendrick/ALSVersificationBook.h"
#include "scripture/writer/ALSDisplayWriterCallback.h"
#include "scripture/writer/ALSLayoutMode.h"

#include <algorithm>

using Type = ALSSfmMarkerType;

// The request and the result of one search for a verse in another collection's chapter.
// writeMatchingVerse fills it in, and walkMatchingVerse reads it and sets the results; the same
// object serves a second walk when the first finds nothing.
struct ALSDisplayWriter::MatchingWalk {
    const ALSChapter& chapter;
    ALSBookCollection* bookCollection;
    ALSBook* book;
    // This view and wanted point into strings that writeMatchingVerse holds, so a walk must not
    // outlive that call.
    std::string_view className;
    std::string_view wanted;
    // Set from the start when wanted is itself a range. Otherwise the walk sets it once a single
    // verse is found inside a bridged one.
    std::optional<ALSVerseRange> range;
    std::size_t start = 0;
    bool atStart = false;
    // Results.
    bool matched = false;
    // Index of the first element after the verse. It stays empty when nothing was found or when
    // the verse runs to the end of the chapter.
    std::optional<std::size_t> endOfVerse;
};

void ALSDisplayWriter::loadBook(ALSBookCollection* bookCollection, ALSBook* book) {
    if (mCallback != nullptr) {
        mCallback->loadBookForWriter(bookCollection, book);
    }
}

// Without a callback nothing is loaded, so the caller has to look at the chapter's elements again
// afterwards.
void ALSDisplayWriter::loadChapter(ALSBookCollection* bookCollection, ALSBook* book, ALSChapter* chapter) {
    if (mCallback != nullptr) {
        mCallback->loadChapterForWriter(bookCollection, book, chapter);
    }
}

// Prepares the page's list of matching chapters, which writeVerseByVerseContentForVerse reads for
// each verse. Clearing it first means that an early return leaves it empty, and then no blocks are
// written. The pairs are made anew here, so reading positions saved in earlier ones are dropped.
void ALSDisplayWriter::updateMatchingBooksAndChapters(ALSBook* book, ALSChapter* chapter) {
    pageRun().matchingBooksAndChapters.clear();
    std::vector<ALSBookCollection*>& current = mLibrary->getCurrentBookCollections();
    if (book == nullptr || getConfig().getLayoutMode() != ALSLayoutMode::VERSE_BY_VERSE || current.size() < 2) {
        return;
    }
    const int32_t number = chapter != nullptr ? chapter->getChapterNumber() : 0;
    // Slot k - 1 belongs to collection k, as collection 0 is the main one. A collection with no
    // matching text keeps an empty slot, so the later ones do not move up.
    pageRun().matchingBooksAndChapters.resize(current.size() - 1);
    for (std::size_t k = 1; k < current.size(); ++k) {
        ALSBookCollection* other = current[k];
        ALSBook* otherBook = other != nullptr ? other->getBook(book->getBookId()) : nullptr;
        // A collection that stores the very same file would repeat the main text.
        if (otherBook == nullptr || otherBook->getFilename() == book->getFilename()) {
            continue;
        }
        ALSChapter* otherChapter = otherBook->getChapter(number);
        if (otherChapter != nullptr) {
            pageRun().matchingBooksAndChapters[k - 1] = ALSBookChapter(other, otherBook, otherChapter);
        }
    }
}

void ALSDisplayWriter::writeVerseByVerseContentForVerse(ALSBook* book, ALSChapter* chapter, std::string_view verse,
                                                        std::string& builder, ALSLinks* links) {
    if (pageRun().matchingBooksAndChapters.empty()) {
        return;
    }
    builder += NEWLINE;
    builder += R"(<div class="verse-by-verse-block">)";
    for (std::size_t slot = 0; slot < pageRun().matchingBooksAndChapters.size(); ++slot) {
        std::optional<ALSBookChapter>& pair = pageRun().matchingBooksAndChapters[slot];
        if (pair && pair->hasChapter()) {
            // The class number is the collection's place in the current list, which the style
            // sheet's "div.verse-by-verse-" rules also count by. If collection 1 lacks the book,
            // collection 2 is still written as number 2.
            writeMatchingVerse(static_cast<int32_t>(slot + 1), book, chapter, *pair, verse, builder, links);
        }
    }
    builder += "</div>";
}

// Maps in two steps, from the main book's numbering to the original one and from there to the
// other book's. A book without a versification skips its step, its numbers being taken as the
// original ones. With no versification on either side the result is empty, and the caller uses the
// verse as it stands.
std::optional<ALSReference> ALSDisplayWriter::getMatchingReference(ALSBook* book, ALSChapter* chapter,
                                                                  const ALSBookChapter& bookChapter,
                                                                  std::string_view verse) const {
    if (book == nullptr) {
        return std::nullopt;
    }
    const ALSReference reference(book->getBookId(), chapter != nullptr ? chapter->getChapterNumber() : 0, verse);
    std::optional<ALSReference> original;
    if (book->hasVersification()) {
        original = book->getVersification().getReferenceInOriginalVersification(reference);
    }
    ALSBook* other = bookChapter.getBook();
    if (other != nullptr && other->hasVersification()) {
        return other->getVersification().getReferenceInThisVersification(original ? *original : reference);
    }
    return original;
}

void ALSDisplayWriter::writeMatchingVerse(int32_t k, ALSBook* book, ALSChapter* chapter, ALSBookChapter& bookChapter,
                                          std::string_view verse, std::string& builder, ALSLinks* links) {
    const std::string className = "verse-by-verse-verse verse-by-verse-" + std::to_string(k);
    const std::optional<ALSReference> mapped = getMatchingReference(book, chapter, bookChapter, verse);
    // A psalm title that both verse 1 and verse 2 map to: shown under verse 2 only.
    if (mapped && verse == "1" && mapped->getFromVerse() == 0) {
        const std::optional<ALSReference> second = getMatchingReference(book, chapter, bookChapter, "2");
        if (second && second->getFromVerse() == 0) {
            return;
        }
    }

    ALSChapter* target = bookChapter.getChapter();
    const bool otherChapter = mapped && target != nullptr && mapped->getChapterNumber() != target->getChapterNumber();
    if (otherChapter) {
        ALSBook* otherBook = bookChapter.getBook();
        target = otherBook != nullptr ? otherBook->getChapter(mapped->getChapterNumber()) : nullptr;
        // Loaded only while it has no elements, so later verses that map to the same chapter find
        // it ready.
        if (target != nullptr && target->getElements().isEmpty()) {
            loadChapter(bookChapter.getBookCollection(), otherBook, target);
        }
    }
    // A chapter that is missing or could not be loaded leaves the verse out.
    if (target == nullptr || target->getElements().isEmpty()) {
        return;
    }

    const std::string wanted = mapped ? mapped->getVerseRange() : std::string(verse);
    MatchingWalk walk{.chapter = *target,
                      .bookCollection = bookChapter.getBookCollection(),
                      .book = bookChapter.getBook(),
                      .className = className,
                      .wanted = wanted,
                      .range = ALSVerseRange::isVerseRange(wanted) ? std::optional<ALSVerseRange>(wanted)
                                                                   : std::nullopt,
                      .start = 0,
                      .atStart = false,
                      .matched = false,
                      .endOfVerse = std::nullopt};
    // The saved position belongs to the pair's own chapter: another chapter
    // is walked from its start and leaves the position as it was.
    walk.start = otherChapter ? 0 : static_cast<std::size_t>(std::max(bookChapter.getIndex(), 0));
    // Text before the first verse number may be taken only by a walk from element 0; further on, a
    // paragraph belongs to the verse before it.
    walk.atStart = walk.start < 1;

    builder += NEWLINE;
    builder += "<div class=\"" + className + "\">";
    std::string verseHtml;
    walkMatchingVerse(walk, verseHtml, links);
    // A mapped verse may lie before where the last verse ended.
    if (!walk.matched && mapped && walk.start > 0) {
        walk.start = 0;
        walk.atStart = true;
        walk.range.reset();
        if (ALSVerseRange::isVerseRange(wanted)) {
            walk.range.emplace(wanted);
        }
        verseHtml.clear();
        walkMatchingVerse(walk, verseHtml, links);
    }
    builder += verseHtml;
    builder += "</div>";
    // The next verse starts at the element that ended this one. If verse 1 fills elements 0 to 4,
    // the index becomes 5, where verse 2 is looked for first. With no end found, the old position
    // stays.
    if (!otherChapter && walk.endOfVerse) {
        bookChapter.setIndex(static_cast<int32_t>(*walk.endOfVerse));
    }
}

// Goes through the elements from walk.start, passes over those before the verse, appends the
// verse's own, and stops at the first element that no longer belongs to it.
void ALSDisplayWriter::walkMatchingVerse(MatchingWalk& walk, std::string& builder, ALSLinks* links) {
    const ALSElements& elements = walk.chapter.getElements();
    bool atStart = walk.atStart;
    bool inVerse = false;
    // Paragraphs and a "d" title ahead of the first verse number go with verse 0 or verse 1. The
    // text is compared exactly, so a range such as "1-2" does not take them.
    const bool leadInWanted = walk.wanted == "0" || walk.wanted == "1";
    for (std::size_t i = walk.start; i < elements.size(); ++i) {
        const ALSElement& element = *elements.get(i);
        const std::string& marker = element.getMarker();
        const vellumry::SfmMarkerTypeSet types = getMarkerTypes(marker);
        // Once inside the verse, elements without an index belong to it, whatever their marker.
        const bool continues = inVerse && !element.hasIndex();
        bool matches = false;
        bool leadIn = false;
        if (types.contains(Type::VERSE_NUMBER)) {
            const std::string& index = element.getIndex();
            if (index == walk.wanted) {
                matches = true;
            } else if (index.find('-') != std::string::npos) {
                // The chapter joins several verses in one element. Wanted "4" lies inside "3-5",
                // so the whole element is shown; wanted "5-6" overlaps it and matches too.
                const ALSVerseRange range(index);
                if (walk.range) {
                    matches = range.isOverlappingWithRange(*walk.range);
                } else {
                    const ALSVerseRange single(walk.wanted);
                    matches = single.isInsideOfRange(range);
                    if (matches) {
                        walk.range = single;
                    }
                }
            } else if (walk.range) {
                // A wanted range gathers single verses: for "4-6", the elements 4, 5 and 6 match
                // in turn, and 7 ends the walk.
                matches = ALSVerseRange(index).isInsideOfRange(*walk.range);
            }
            atStart = false;
        } else if (atStart && leadInWanted && (types.contains(Type::PARAGRAPH) || marker == "d")) {
            leadIn = true;
        }
        if (!continues && !matches && !leadIn) {
            if (inVerse) {
                // This element is the first that is not part of the verse, so the next search must
                // still look at it.
                walk.endOfVerse = i;
                return;
            }
            continue;
        }
        // Only a verse number counts as a match; lead-in text alone does not.
        walk.matched = walk.matched || matches;
        // Headings and blank lines are left out of the output but do not end the verse, so text
        // after a heading in mid-verse is still written. The "d" title is kept.
        const bool skipped =
            (types.contains(Type::SECTION_HEADING) && marker != "d") || types.contains(Type::BLANK_LINE);
        if (!skipped) {
            if (types.contains(Type::PARAGRAPH) || types.contains(Type::POETRY) || types.contains(Type::LIST)) {
                // Closes the block that is open and starts another of the same class. The caller
                // opens the first block and closes the last, which keeps the tags balanced; a
                // verse that begins with a paragraph therefore leaves an empty block before it.
                builder += "</div><div class=\"";
                builder += walk.className;
                builder += "\">";
            }
            if (ALCStringUtils::isNotBlank(element.getContent())) {
                builder += processContentForLinksAndFormatting(walk.bookCollection, walk.book, element.getContent(),
                                                               links);
            }
        }
        // Set for lead-in text as well, so that elements without an index after it are kept until
        // the first verse number decides.
        inVerse = true;
    }
}
