/*
 * Keeps the books of one collection in display order and answers questions about them by id, name,
 * type, audio entry or page index. The list owns the books; the id lookup holds plain pointers
 * into it, and the character inventory is a summary built from it on demand. Adding or removing a
 * book therefore touches all three together, while sorting and moving change only the list, since
 * the books stay the same objects. Searches by type or page walk the list from the front, so where
 * several books fit, the display order decides which one is found.
 */
#include "scripture/library/ALSBookCollection.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextCompare.h"
#include "scripture/config/ALSDefaultFeatures.h"
#include "scripture/misc/ALSBookCodes.h"
#include "scripture/parser/wendrick/ALSVersification.h"
#include "scripture/parser/wendrick/ALSVersificationBook.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>

namespace {

constexpr std::string_view kGlossaryBookId = "GLO";

// Where a book goes in a sort: its place in the canon first, then the book
// codes the canon lacks, Bible books after the others.
int32_t sortKey(const ALSBook& book, const ALSCanon* canon) {
    // With a canon, its third book gets the key 12 (10 plus position 2). A Bible book the canon
    // lacks, with the table index 40, gets 240, and any other book outside the canon keeps its
    // table index. The code is compared with the canon's entries exactly, case included.
    const std::string& code = book.getBookId();
    const int32_t codeIndex = ALSBookCodes::getSortIndexFromBookCode(code);
    if (canon == nullptr) {
        return codeIndex;
    }
    const std::vector<std::string>& books = canon->getBooks();
    const auto found = std::find(books.begin(), books.end(), code);
    if (found != books.end()) {
        return 10 + static_cast<int32_t>(std::distance(books.begin(), found));
    }
    return ALSBookCodes::isBibleBook(code) ? codeIndex + 200 : codeIndex;
}

// The pages a book takes, as the app definition counts them. Counts come
// from the app definition as written, so sums are taken wide and held at the
// 32-bit bound rather than overflowing.
int64_t pagesOf(const ALSBook& book) {
    // Each count is held at 0 or above by itself, so a negative one cannot eat into the other: -1
    // chapters and 2 introductions make 2 pages. The first operand is 64 bits wide, which makes
    // the whole addition 64-bit.
    return int64_t{std::max(book.getChapterCount(), 0)} + std::max(book.getIntroCount(), 0);
}

// Only the upper end is held. Callers pass sums that start at 0 or above, or a stored count with a
// positive number added, so the lower end of the range is not reached.
int32_t boundedPageNumber(int64_t pages) {
    return static_cast<int32_t>(std::min<int64_t>(pages, std::numeric_limits<int32_t>::max()));
}

// Keeps the order of first appearance, because new texts go to the end and repeats are dropped.
// The comparison is exact, so two groups that differ only in case both stay.
bool appendIfMissing(std::vector<std::string>& list, const std::string& text) {
    if (ALCStringUtils::isBlank(text) || std::find(list.begin(), list.end(), text) != list.end()) {
        return false;
    }
    list.push_back(text);
    return true;
}

} // namespace

ALSBookCollection::ALSBookCollection(std::string_view id) : mId(id) {
    ALSDefaultFeatures::addDefaultBookCollectionFeatures(mFeatures);
}

ALSBookCollection::~ALSBookCollection() = default;

// --- Identity and names ------------------------------------------------------------

const std::string& ALSBookCollection::getId() const {
    // The result is a reference, so the empty answer needs an object that outlives the call. An id
    // of spaces alone also gives "" here, although mId still holds the spaces.
    static const std::string kNoId;
    return hasId() ? mId : kNoId;
}

bool ALSBookCollection::hasId() const {
    return ALCStringUtils::isNotBlank(mId);
}

void ALSBookCollection::setName(std::string_view name) {
    // Only the default-language entry is written; names already stored for other languages stay as
    // they are.
    mName.addOrModify(ALCTranslations::DEFAULT, name);
}

void ALSBookCollection::setAbbrev(std::string_view abbrev) {
    mAbbrev.addOrModify(ALCTranslations::DEFAULT, abbrev);
}

std::string ALSBookCollection::getFirstAbbrevOrName() const {
    std::string text = mAbbrev.getFirstText();
    return ALCStringUtils::isNotBlank(text) ? text : mName.getFirstText();
}

void ALSBookCollection::incPageCount(int32_t count) {
    // Adding in 64 bits before the bound is applied is what prevents overflow: 2147483000 plus
    // 1000 ends at 2147483647 instead of wrapping to a negative count.
    if (count >= 1) {
        mPageCount = boundedPageNumber(int64_t{mPageCount} + count);
    }
}

// --- Bookshelf -------------------------------------------------------------------------

bool ALSBookCollection::isDefaultBookshelf() const {
    return ALCStringUtils::isBlank(mBookshelfId);
}

bool ALSBookCollection::isMatchingBookshelf(std::string_view bookshelfId) const {
    const bool givenBlank = ALCStringUtils::isBlank(bookshelfId);
    // With either id blank, the answer is yes only if both are. Past this block the stored id is
    // known to hold text, which the dereference below relies on.
    if (givenBlank || isDefaultBookshelf()) {
        return givenBlank && isDefaultBookshelf();
    }
    return *mBookshelfId == bookshelfId;
}

// --- Text settings -------------------------------------------------------------------

const ALSStylesInfo& ALSBookCollection::getStylesInfo(const ALSBook* book) const {
    // The result refers to settings held by this collection or by the book, not to a copy, so it
    // must not be kept longer than the one it came from.
    if (book == nullptr || book->getStylesInfo().isUseDefaults()) {
        return mStylesInfo;
    }
    return book->getStylesInfo();
}

// --- Books ------------------------------------------------------------------------------

ALSBook* ALSBookCollection::getFirstBibleBook() {
    return mBooks.findFirst([](const ALSBook& book) { return book.isBibleBook(); });
}

std::unique_ptr<ALSBook> ALSBookCollection::createBook(std::string_view id) {
    auto book = std::make_unique<ALSBook>();
    book->setCode(id);
    // Only this exact code changes the book type, which is what getGlossaryBook later searches by;
    // any other code leaves the type a new book starts with.
    if (id == kGlossaryBookId) {
        book->setBookType(ALSBookType::GLOSSARY);
    }
    book->setGroup(ALSBookCodes::getGroupFromBookCode(id));
    book->setSubGroup(ALSBookCodes::getSubGroupFromBookCode(id));
    return book;
}

ALSBook& ALSBookCollection::addBook(std::string_view id) {
    ALSBook& book = mBooks.add(createBook(id));
    // When another book already has this id, the new one takes over the lookup entry, so
    // getBook(id) gives the latest one added even though the older one stands earlier in the list.
    enterInLookup(id, book);
    mCharacterInventory.reset();
    return book;
}

ALSBook& ALSBookCollection::addBook(std::unique_ptr<ALSBook> book) {
    // The argument is empty after the move, so the code is read from the added book. A null
    // pointer must not be passed, because the book is used straight away.
    ALSBook& added = mBooks.add(std::move(book));
    enterInLookup(added.getBookId(), added);
    mCharacterInventory.reset();
    return added;
}

ALSBook& ALSBookCollection::insertBook(std::string_view id) {
    // Starts at the end, so a book that sorts after all the others, or one with an unrecognised
    // code, is appended without a further case.
    std::size_t position = mBooks.size();
    if (ALSBookCodes::isRecognisedBookId(id)) {
        const int32_t sortIndex = ALSBookCodes::getSortIndexFromBookCode(id);
        for (std::size_t i = 0; i < mBooks.size(); ++i) {
            // The search stops at the first book that sorts at or after the new one. With table
            // indexes 1, 5 and 9 in the list, a book of index 5 goes to position 1, before its
            // equal. In a list that is not in table order, later books are not looked at, so the
            // first such book alone decides.
            if (ALSBookCodes::getSortIndexFromBookCode(mBooks.get(i)->getBookId()) >= sortIndex) {
                position = i;
                break;
            }
        }
    }
    ALSBook& book = *mBooks.insert(position, createBook(id));
    enterInLookup(id, book);
    mCharacterInventory.reset();
    return book;
}

void ALSBookCollection::removeBook(const ALSBook* book) {
    // The check compares addresses and does not read the book, so a pointer that is not in the
    // list changes nothing, the cached inventory included.
    if (book == nullptr || !hasBook(book)) {
        return;
    }
    // The lookup forgets the book under every id it was entered with, so that
    // no entry outlives it.
    forgetInLookup(book);
    // Destroys the book, so the caller's pointer must not be used after this call.
    mBooks.remove(book);
    mCharacterInventory.reset();
}

void ALSBookCollection::reorder(int32_t from, int32_t to) {
    if (from < 0 || to < 0) {
        return;
    }
    // Taking the book out shifts those behind it down by one, so a move towards the end aims one
    // lower. Moving from 1 to 4 in A B C D E gives A C D B E: B lands at position 3, before E,
    // which was at 4. A move towards the front needs no correction.
    const int32_t target = from < to ? to - 1 : to;
    mBooks.move(static_cast<std::size_t>(from), static_cast<std::size_t>(target));
}

void ALSBookCollection::sort() {
    const ALSCanon* canon = getCanon();
    // Books with equal keys keep their present order, so sorting again changes nothing. The lookup
    // needs no update, as it points to the books and not to their positions.
    mBooks.stableSort([canon](const ALSBook& a, const ALSBook& b) { return sortKey(a, canon) < sortKey(b, canon); });
}

ALSBook* ALSBookCollection::getBook(std::string_view id) {
    // An entry is trusted by the id it was made with and is not compared with the book's present
    // code. A book therefore still answers to the id it was added under if its code is changed
    // later.
    if (const auto found = mBookLookup.find(id); found != mBookLookup.end()) {
        return found->second;
    }
    // The walk gives the first book with the code. A miss is not remembered, so asking for an
    // unknown id walks the whole list each time, and a book added later is found.
    ALSBook* book = mBooks.findFirst([id](const ALSBook& candidate) { return candidate.getBookId() == id; });
    if (book != nullptr) {
        enterInLookup(id, *book);
    }
    return book;
}

bool ALSBookCollection::hasBook(const ALSBook* book) const {
    return getBookIndex(book) >= 0;
}

int32_t ALSBookCollection::getBookIndex(const ALSBook* book) const {
    if (book == nullptr) {
        return -1;
    }
    for (std::size_t i = 0; i < mBooks.size(); ++i) {
        // Compares object addresses, not codes, so a different book with the same code does not
        // count as this one.
        if (mBooks.get(i) == book) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

ALSBook* ALSBookCollection::getBookFromType(ALSBookType type) {
    return mBooks.findFirst([type](const ALSBook& book) { return book.getBookType() == type; });
}

ALSBook* ALSBookCollection::getPreviousBook(const ALSBook* book) {
    const int32_t index = getBookIndex(book);
    // Index 0 and the -1 of an absent book both fail the test, which also keeps a negative number
    // from being cast to a huge unsigned position.
    return index >= 1 ? mBooks.get(static_cast<std::size_t>(index - 1)) : nullptr;
}

ALSBook* ALSBookCollection::getNextBook(const ALSBook* book) {
    // A book not in the list has the index -1, so the walk starts again at
    // the first book.
    return mBooks.get(static_cast<std::size_t>(getBookIndex(book) + 1));
}

// --- Book groups and kinds -------------------------------------------------------------

std::vector<std::string> ALSBookCollection::getUsedBookGroups() const {
    std::vector<std::string> groups;
    addUsedBookGroups(groups);
    return groups;
}

void ALSBookCollection::addUsedBookGroups(std::vector<std::string>& groups) const {
    for (const ALSBook& book : mBooks) {
        // The list passed in may already hold groups, so one list can gather the groups of several
        // collections without repeats.
        appendIfMissing(groups, book.getGroup());
    }
}

std::vector<std::string> ALSBookCollection::getUsedBookSubGroups() const {
    std::vector<std::string> subGroups;
    for (const ALSBook& book : mBooks) {
        appendIfMissing(subGroups, book.getSubGroup());
    }
    return subGroups;
}

bool ALSBookCollection::hasBibleBook() const {
    return mBooks.findFirst([](const ALSBook& book) { return ALSBookCodes::isBibleBook(book.getBookId()); }) !=
           nullptr;
}

bool ALSBookCollection::hasOldTestamentBook() const {
    return mBooks.findFirst(
               [](const ALSBook& book) { return ALSBookCodes::isOldTestamentBook(book.getBookId()); }) != nullptr;
}

bool ALSBookCollection::hasNewTestamentBook() const {
    return mBooks.findFirst(
               [](const ALSBook& book) { return ALSBookCodes::isNewTestamentBook(book.getBookId()); }) != nullptr;
}

bool ALSBookCollection::hasDeuterocanonicalBook() const {
    return mBooks.findFirst(
               [](const ALSBook& book) { return ALSBookCodes::isDeuterocanonicalBook(book.getBookId()); }) != nullptr;
}

bool ALSBookCollection::hasAnyAllCapsBookNames() const {
    return mBooks.findFirst([](const ALSBook& book) { return ALCStringUtils::isAllCaps(book.getName()); }) != nullptr;
}

// --- Book names in text -------------------------------------------------------------------

std::optional<std::string> ALSBookCollection::getBookIdFromBookName(std::string_view name) {
    std::optional<std::string> additionalNameMatch;
    for (ALSBook& book : mBooks) {
        const std::string& abbrev = book.getAbbrevName();
        // A main name or abbreviation ends the search at once, even when an earlier book has
        // already matched by an additional name. If book 1 has the additional name "Acts" and book
        // 2 is called "Acts", the answer is book 2.
        if (vellumry::equalsIgnoreCase(name, book.getName()) || vellumry::equalsIgnoreCase(name, abbrev) ||
            vellumry::equalsIgnoreCase(name, abbrev + ".")) {
            return book.getBookId();
        }
        if (!book.hasAdditionalNames()) {
            continue;
        }
        for (const std::string& additional : book.getAdditionalNames()) {
            if (vellumry::equalsIgnoreCase(name, additional)) {
                // Remembered and not returned, since a later book may still match by its main
                // name. Each further match overwrites the one before, so the last book wins.
                additionalNameMatch = book.getBookId();
            }
        }
    }
    return additionalNameMatch;
}

std::vector<std::string> ALSBookCollection::getBookNamesEndingWith(std::string_view suffix) {
    std::vector<std::string> names;
    for (ALSBook& book : mBooks) {
        if (book.getName().ends_with(suffix)) {
            names.push_back(book.getName());
        }
        if (book.getAbbrevName().ends_with(suffix)) {
            names.push_back(book.getAbbrevName());
        }
        if (!book.hasAdditionalNames()) {
            continue;
        }
        for (const std::string& additional : book.getAdditionalNames()) {
            if (additional.ends_with(suffix)) {
                names.push_back(additional);
            }
        }
    }
    return names;
}

int32_t ALSBookCollection::getBookNamesEndingWithCount(std::string_view suffix) const {
    // Counts a book once even if both its name and abbreviation fit, and does not look at
    // additional names, so the result can be smaller than the list from getBookNamesEndingWith.
    return static_cast<int32_t>(std::count_if(mBooks.begin(), mBooks.end(), [suffix](const ALSBook& book) {
        return book.getName().ends_with(suffix) || book.getAbbrevName().ends_with(suffix);
    }));
}

// --- Audio --------------------------------------------------------------------------------

bool ALSBookCollection::hasAudioFiles() const {
    return mBooks.findFirst([](const ALSBook& book) { return book.hasAudioFiles(); }) != nullptr;
}

bool ALSBookCollection::hasAudioSourceType(ALCAudioSourceType type) const {
    return mBooks.findFirst([type](const ALSBook& book) { return book.hasAudioSourceType(type); }) != nullptr;
}

bool ALSBookCollection::isAudioSourceUsed(std::string_view audioSourceId) const {
    return mBooks.findFirst([audioSourceId](const ALSBook& book) { return book.isAudioSourceUsed(audioSourceId); }) !=
           nullptr;
}

void ALSBookCollection::updateAudioSourceId(std::string_view oldId, std::string_view newId) {
    for (ALSBook& book : mBooks) {
        book.updateAudioSourceId(oldId, newId);
    }
}

ALSBook* ALSBookCollection::getBookFromAudioInfo(const ALSAudioInfo* audioInfo) {
    for (ALSBook& book : mBooks) {
        if (!book.hasAudio()) {
            continue;
        }
        for (const ALSAudioInfo& entry : book.getAudioInfoList()) {
            // Matches the entry object itself by address; a copy with equal contents finds
            // nothing, and neither does a null pointer.
            if (&entry == audioInfo) {
                return &book;
            }
        }
    }
    return nullptr;
}

// --- Versification -------------------------------------------------------------------------

void ALSBookCollection::addVersification(const ALSVersification& versification) {
    for (ALSBook& book : mBooks) {
        // Sets the record on the books present now. A book added later gets none from this class
        // until this is called again.
        book.setVersification(versification.getVersificationForBook(book.getBookId()));
    }
}

void ALSBookCollection::clearVersification() {
    for (ALSBook& book : mBooks) {
        book.setVersification(nullptr);
    }
}

bool ALSBookCollection::hasVersificationMappings() {
    for (ALSBook& book : mBooks) {
        // The presence check has to come first, because the record is then read through a
        // reference.
        if (book.hasVersification() && book.getVersification().hasMappings()) {
            return true;
        }
    }
    return false;
}

// --- Characters and pages -------------------------------------------------------------------

const ALCCharacterInventory& ALSBookCollection::getCharacterInventory() {
    if (!mCharacterInventory) {
        // Filled as a local object and stored only when complete, so a failure half way leaves no
        // partial inventory behind. The reference returned ends with the next reset, and a change
        // to a book's own text needs clearCharacterInventory to show up here.
        ALCCharacterInventory inventory;
        for (ALSBook& book : mBooks) {
            inventory.addFromCharacterInventory(book.getCharacterInventory());
        }
        mCharacterInventory = std::move(inventory);
    }
    return *mCharacterInventory;
}

int32_t ALSBookCollection::getPageIndexForBook(const ALSBook* book) const {
    if (book == nullptr) {
        // A null book gives 0, the same as the first book, and not the total that a book outside
        // the list gives.
        return 0;
    }
    int64_t pages = 0;
    for (const ALSBook& candidate : mBooks) {
        if (&candidate == book) {
            break;
        }
        pages += pagesOf(candidate);
    }
    return boundedPageNumber(pages);
}

ALSBook* ALSBookCollection::getBookFromPageIndex(int32_t index) {
    // lastPage is the index of the last page of the books seen so far, so it starts one before
    // page 0. With books of 3 and 5 pages it becomes 2 and then 7, so index 3 gives the second
    // book. A book without pages leaves it unchanged and is passed over, while a negative index
    // gives the first book.
    int64_t lastPage = -1;
    return mBooks.findFirst([&lastPage, index](const ALSBook& book) {
        lastPage += pagesOf(book);
        return lastPage >= index;
    });
}

// --- Lookup ------------------------------------------------------------------------------------

void ALSBookCollection::enterInLookup(std::string_view id, ALSBook& book) {
    mBookLookup.insert_or_assign(std::string(id), &book);
}

void ALSBookCollection::forgetInLookup(const ALSBook* book) {
    // Searches by pointer and not by id, because one book can stand under several ids, such as the
    // one it was added with and a later code found by getBook.
    std::erase_if(mBookLookup, [book](const auto& entry) { return entry.second == book; });
}
