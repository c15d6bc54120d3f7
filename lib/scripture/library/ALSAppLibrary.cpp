/*
 * Keeps the scripture model of one app in memory: its book collections, the reader's place in
 * them, the way from chapter to chapter, and the level a feature value is read from. The
 * collections own the books, while the panes, current book and current chapter only refer into
 * them, so these references are dropped before the collections are. Layout changes refill the pane
 * list by collection id, and the navigation methods walk a chapter list that is kept in the book
 * itself. The configuration is made by init, which the constructor runs, and most queries here
 * lean on it.
 */
#include "scripture/library/ALSAppLibrary.h"

#include "common/config/ALCCommonFeatureName.h"
#include "common/config/ALCSearchParameters.h"
#include "common/utils/ALCStringUtils.h"
#include "scripture/config/ALSLayoutConfig.h"
#include "scripture/config/ALSLayoutsConfig.h"
#include "scripture/config/ALSScriptureFeatureName.h"
#include "scripture/contents/ALSContents.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/library/ALSIntroduction.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::string_view kBookCollectionIdPrefix = "C";
constexpr std::size_t kBookCollectionIdDigits = 2;

// Number 7 gives "C07" and 12 gives "C12". Two digits are a minimum width, not a limit, so numbers
// from 100 on simply make longer ids.
std::string bookCollectionId(std::size_t number) {
    return std::string(kBookCollectionIdPrefix) +
           ALCStringUtils::padWithInitialZeros(static_cast<int64_t>(number), kBookCollectionIdDigits);
}

// An exact comparison, letter case included. The language of a translation plays no part, and an
// empty list gives false.
bool hasTranslationEqualTo(const ALCTranslations& translations, std::string_view text) {
    return std::any_of(translations.begin(), translations.end(),
                       [text](const ALCTranslation& translation) { return translation.getText() == text; });
}

// Compares addresses, not chapter numbers, so a chapter object from before its book was read again
// is not found. The result is signed because -1 stands for "not in the list", which is also the
// answer for an empty chapter that the list leaves out.
int32_t indexOf(const std::vector<ALSChapter*>& chapters, const ALSChapter* chapter) {
    const auto found = std::find(chapters.begin(), chapters.end(), chapter);
    return found != chapters.end() ? static_cast<int32_t>(found - chapters.begin()) : -1;
}

} // namespace

ALSAppLibrary::ALSAppLibrary(std::string_view appType) {
    // mConfig and mContents are still null when init is entered from here, so the steps it takes
    // before making them must not use either.
    init(appType);
}

// Defaulted here and not in the header, because the header only declares ALSContents, and a
// unique_ptr needs the complete type to delete its object.
ALSAppLibrary::~ALSAppLibrary() = default;

void ALSAppLibrary::init(std::string_view appType) {
    // The history is dropped here and not in clearModel, because clear shares clearModel and has
    // to leave the history in place.
    mHistory.reset();
    // The current place points into the collections that are about to go.
    clearModel();
    // A new configuration is made with its defaults; clearing it again
    // would only make them twice.
    mConfig = std::make_unique<ALSConfig>(appType);
    mContents = std::make_unique<ALSContents>();
}

void ALSAppLibrary::clear() {
    // The configuration object stays and is reset in place, whereas init puts a new one in its
    // stead.
    mConfig->clear();
    clearModel();
}

void ALSAppLibrary::clearModel() {
    // The order matters: the pane list, current book, chapter book and lookup hold bare addresses
    // of collections and books, so they are emptied before mBookCollections destroys what they
    // point to.
    mCurrentBookCollections.clear();
    mCurrentBook = nullptr;
    // Enough to make getCurrentChapter answer null. The chapter number may keep its old value,
    // since it is read only when this pointer is set.
    mCurrentChapterBook = nullptr;
    mBookCollectionsLookup.clear();
    mBookCollections.clear();
    clearAudioClipsCache();
    mCurrentVerse.clear();
    mEditing = false;
    mSearchParams.reset();
    mSearchResults.clear();
}

bool ALSAppLibrary::isLoaded() const {
    // Only the first collection counts: if it has no books, the answer is false even when a second
    // one has some.
    const ALSBookCollection* first = getFirstBookCollection();
    return first != nullptr && first->hasBooks();
}

bool ALSAppLibrary::hasContentsScreen() const {
    return mContents->hasScreenWithItems();
}

// --- Book collections ---------------------------------------------------------------

ALSBookCollection& ALSAppLibrary::addBookCollection(std::string_view id) {
    ALSBookCollection& collection = mBookCollections.emplace(id);
    // If the id is already taken, the lookup now leads to the new collection, while
    // findBookCollection still gives the earlier one. The lookup stores the address, so the list
    // must not move its elements as it grows.
    mBookCollectionsLookup.insert_or_assign(collection.getId(), &collection);
    return collection;
}

std::string ALSAppLibrary::getUniqueBookCollectionId() const {
    // Starting after the count usually hits a free number at once. With "C01" and "C03" present
    // the count is 2, so "C03" is tried first, found taken, and "C04" is returned.
    for (std::size_t number = mBookCollections.size() + 1;; ++number) {
        std::string id = bookCollectionId(number);
        if (!isBookCollectionIdUsed(id)) {
            return id;
        }
    }
}

bool ALSAppLibrary::isBookCollectionIdUsed(std::string_view id) const {
    return findBookCollection(id) != nullptr;
}

void ALSAppLibrary::ensureBookCollectionsHaveUniqueIds() {
    // The number runs on through the whole walk. For the ids "", "C01", "" the first collection
    // finds "C01" taken and gets "C02", the second moves the number to 3 and is skipped, and the
    // third gets "C04".
    std::size_t number = 0;
    for (ALSBookCollection& collection : mBookCollections) {
        ++number;
        if (collection.hasId()) {
            continue;
        }
        std::string id = bookCollectionId(number);
        while (isBookCollectionIdUsed(id)) {
            id = bookCollectionId(++number);
        }
        collection.setId(id);
        // The lookup may still hold this collection under its blank id and does not know the new
        // one. Once emptied, it sends getBookCollectionFromId to the walk of the list, which reads
        // the ids as they are now.
        mBookCollectionsLookup.clear();
    }
}

ALSBookCollection* ALSAppLibrary::getBookCollectionFromId(std::string_view id) {
    // A miss is not an error: the lookup is empty after ids were handed out, and the walk below
    // then finds the collection. What the walk finds is not entered in the lookup.
    if (const auto found = mBookCollectionsLookup.find(id); found != mBookCollectionsLookup.end()) {
        return found->second;
    }
    return getBookCollection(id);
}

ALSBookCollection* ALSAppLibrary::getBookCollection(std::string_view id) {
    // The library owns its collections; handing one out to change is ours to do.
    return const_cast<ALSBookCollection*>(findBookCollection(id));
}

const ALSBookCollection* ALSAppLibrary::findBookCollection(std::string_view id) const {
    return mBookCollections.findFirst([id](const ALSBookCollection& collection) { return collection.getId() == id; });
}

ALSBookCollection* ALSAppLibrary::getBookCollectionFromAbbrevOrName(std::string_view text) {
    ALSBookCollection* result = nullptr;
    // One pass is enough because an abbreviation match overwrites whatever was found, while a name
    // match is taken only when nothing was. If the first collection has the name "NT" and the
    // third the abbreviation "NT", the result moves from the first to the third.
    for (ALSBookCollection& collection : mBookCollections) {
        if (hasTranslationEqualTo(collection.getAbbrev(), text)) {
            result = &collection;
        } else if (result == nullptr && hasTranslationEqualTo(collection.getName(), text)) {
            result = &collection;
        }
    }
    return result;
}

ALSBookCollection* ALSAppLibrary::getBookCollectionFromBook(const ALSBook* book) {
    if (book == nullptr) {
        return nullptr;
    }
    return mBookCollections.findFirst([book](const ALSBookCollection& collection) { return collection.hasBook(book); });
}

std::vector<std::string> ALSAppLibrary::getUsedBookGroups() const {
    std::vector<std::string> groups;
    for (const ALSBookCollection& collection : mBookCollections) {
        // The same list goes through all collections, so a group met in an earlier one can be
        // recognised and keeps its first position.
        collection.addUsedBookGroups(groups);
    }
    return groups;
}

// --- Current position ------------------------------------------------------------------

ALSBookCollection* ALSAppLibrary::getCurrentBookCollection() {
    return mCurrentBookCollections.empty() ? getFirstBookCollection() : mCurrentBookCollections.front();
}

ALSBook* ALSAppLibrary::getFirstBook() {
    ALSBookCollection* collection = getCurrentBookCollection();
    return collection != nullptr ? collection->getFirstBook() : nullptr;
}

bool ALSAppLibrary::hasCurrentVerse() const {
    return ALCStringUtils::isNotBlank(mCurrentVerse);
}

ALSChapter* ALSAppLibrary::getCurrentChapter() const {
    return mCurrentChapterBook != nullptr ? mCurrentChapterBook->getChapter(mCurrentChapterNumber) : nullptr;
}

void ALSAppLibrary::setCurrentChapter(ALSBook* book, const ALSChapter* chapter) {
    // Without a chapter the book is dropped too, even if one was passed in.
    // getCurrentChapterOrIntroduction then goes on to the introduction of mCurrentBook, which is
    // set separately through setCurrentBook.
    mCurrentChapterBook = chapter != nullptr ? book : nullptr;
    mCurrentChapterNumber = chapter != nullptr ? chapter->getChapterNumber() : 0;
}

ALSChapter* ALSAppLibrary::getCurrentChapterOrIntroduction() {
    if (ALSChapter* current = getCurrentChapter()) {
        return current;
    }
    if (mCurrentBook != nullptr && mCurrentBook->hasIntroduction()) {
        return &mCurrentBook->getIntroduction();
    }
    return nullptr;
}

const ALSLayoutConfig* ALSAppLibrary::getCurrentLayoutConfig() const {
    return mConfig->getLayoutsConfig().getLayoutConfig(mConfig->getLayoutMode());
}

void ALSAppLibrary::initCurrentBookCollectionsForLayout() {
    if (const ALSLayoutConfig* layout = getCurrentLayoutConfig()) {
        updateCurrentBookCollectionsFromLayoutConfig(*layout);
    } else {
        // A mode the layouts lack still shows the collections its panes need.
        updateCurrentBookCollectionsFromLayoutConfig(ALSLayoutConfig(mConfig->getLayoutMode()));
    }
}

void ALSAppLibrary::updateCurrentBookCollectionsFromLayoutConfig(const ALSLayoutConfig& layout) {
    const std::size_t count = mBookCollections.size();
    mCurrentBookCollections.clear();
    for (const ALSLayoutItem& item : layout.getItems()) {
        if (ALSBookCollection* collection = getBookCollectionFromId(item.getBookCollectionId())) {
            mCurrentBookCollections.push_back(collection);
        }
    }
    // Fills up from the front of the library. If a two-pane layout names "C01" and an unknown
    // "C09" while the library holds "C01" and "C02", the loop leaves just "C01" and the step below
    // adds "C02". A single-pane layout stops after this step.
    if (count >= 1 && mCurrentBookCollections.empty()) {
        mCurrentBookCollections.push_back(mBookCollections.get(0));
    }
    if (layout.getLayoutMode() != ALSLayoutMode::SINGLE_PANE && count >= 2 && mCurrentBookCollections.size() <= 1) {
        mCurrentBookCollections.push_back(mBookCollections.get(1));
    }
    flushCachedHtml();
}

// --- Chapter navigation ----------------------------------------------------------------

const std::vector<ALSChapter*>* ALSAppLibrary::getChapterListForBook(ALSBook* book) {
    if (book == nullptr) {
        return nullptr;
    }
    // A list that was worked out and came out empty counts as present, so it is not made again. A
    // change of the hide-empty-chapters feature therefore shows here only after
    // updateCurrentChapterList has run for the book.
    if (!book->getCurrentChapterList()) {
        return updateCurrentChapterList(book);
    }
    return &*book->getCurrentChapterList();
}

int32_t ALSAppLibrary::getChapterCountForBook(ALSBook* book) {
    const std::vector<ALSChapter*>* chapters = getChapterListForBook(book);
    return chapters != nullptr ? static_cast<int32_t>(chapters->size()) : 0;
}

const std::vector<ALSChapter*>* ALSAppLibrary::updateCurrentChapterList(ALSBook* book) {
    if (book == nullptr) {
        return nullptr;
    }
    std::vector<ALSChapter*> chapters;
    if (mConfig->hasFeature(ALSScriptureFeatureName::HIDE_EMPTY_CHAPTERS)) {
        chapters = book->getNonEmptyChapters();
    } else {
        // The loop variable has to be a reference: the list keeps the addresses of the book's own
        // chapters, and the address of a copy would be dead after the step.
        for (ALSChapter& chapter : book->getChapters()) {
            chapters.push_back(&chapter);
        }
    }
    book->setCurrentChapterList(std::move(chapters));
    // The address is taken after the list has been handed over, so callers look into the copy kept
    // by the book. Running this method again for the same book replaces that list under them.
    return &*book->getCurrentChapterList();
}

std::optional<ALSBookChapter> ALSAppLibrary::getPreviousChapter(ALSBookCollection* collection, ALSBook* book,
                                                                ALSChapter* chapter) {
    if (chapter == nullptr) {
        return std::nullopt;
    }
    // With chapters 1 to 3, chapter 3 has index 2 and leads to chapter 2, while chapter 1 has
    // index 0 and leads to the introduction, if there is one. An introduction skips this block and
    // goes straight to the previous book.
    if (!chapter->isIntroduction()) {
        if (const std::vector<ALSChapter*>* chapters = getChapterListForBook(book)) {
            const int32_t index = indexOf(*chapters, chapter);
            if (index >= 1) {
                return ALSBookChapter(collection, book, (*chapters)[static_cast<std::size_t>(index - 1)]);
            }
            // The book is known to exist here, since getChapterListForBook gives no list for a
            // null book.
            if (book->hasIntroduction()) {
                return ALSBookChapter(collection, book, &book->getIntroduction());
            }
        }
    }
    ALSBook* previous = collection != nullptr ? collection->getPreviousBook(book) : nullptr;
    if (previous == nullptr) {
        return std::nullopt;
    }
    // The last chapter the reader can see: with empty chapters hidden, an
    // empty last chapter is passed over as it is inside a book.
    const std::vector<ALSChapter*>& chapters = *updateCurrentChapterList(previous);
    // back() must not be called on an empty list. If hiding leaves no chapter to show, the book's
    // own last chapter is taken instead.
    return ALSBookChapter(collection, previous, chapters.empty() ? previous->getLastChapter() : chapters.back());
}

std::optional<ALSBookChapter> ALSAppLibrary::getNextChapter(ALSBookCollection* collection, ALSBook* book,
                                                            ALSChapter* chapter) {
    if (chapter == nullptr) {
        return std::nullopt;
    }
    if (const std::vector<ALSChapter*>* chapters = getChapterListForBook(book)) {
        if (chapter->isIntroduction()) {
            if (!chapters->empty()) {
                return ALSBookChapter(collection, book, chapters->front());
            }
        } else {
            const int32_t index = indexOf(*chapters, chapter);
            // The size is made signed before 1 is taken off. For an empty list the limit is then
            // -1 and the test fails for index -1, so control goes on to the next book; unsigned
            // arithmetic would wrap to a huge limit.
            if (index < static_cast<int32_t>(chapters->size()) - 1) {
                return ALSBookChapter(collection, book, (*chapters)[static_cast<std::size_t>(index + 1)]);
            }
        }
    }
    ALSBook* next = collection != nullptr ? collection->getNextBook(book) : nullptr;
    if (next == nullptr) {
        return std::nullopt;
    }
    const std::vector<ALSChapter*>& chapters = *updateCurrentChapterList(next);
    // The emptiness test also guards front() below. A book with an introduction opens there,
    // whatever its chapter list holds.
    if (next->hasIntroduction() || chapters.empty()) {
        return ALSBookChapter(collection, next, next->getFirstChapterOrIntroduction());
    }
    return ALSBookChapter(collection, next, chapters.front());
}

// --- Feature values by level --------------------------------------------------------------

ALSFeatureLevel ALSAppLibrary::getFeatureLevel(ALSBookCollection* collection, ALSBook* book, std::string_view name) {
    if (book != nullptr && book->getFeatures().featureExists(name)) {
        return ALSFeatureLevel::BOOK_LEVEL;
    }
    if (collection != nullptr && collection->getFeatures().featureExists(name)) {
        return ALSFeatureLevel::BOOK_COLLECTION_LEVEL;
    }
    return ALSFeatureLevel::APP_LEVEL;
}

std::string ALSAppLibrary::getFeatureValue(ALSBookCollection* collection, ALSBook* book, std::string_view name) {
    // The level also vouches for the pointer: BOOK_LEVEL comes back only for a non-null book and
    // BOOK_COLLECTION_LEVEL only for a non-null collection, so the cases use them unchecked.
    switch (getFeatureLevel(collection, book, name)) {
    case ALSFeatureLevel::BOOK_LEVEL:
        return book->getFeatures().getValue(name);
    case ALSFeatureLevel::BOOK_COLLECTION_LEVEL:
        return collection->getFeatures().getValue(name);
    case ALSFeatureLevel::APP_LEVEL:
        break;
    }
    return mConfig->getFeatures().getValue(name);
}

void ALSAppLibrary::setFeatureValue(ALSBookCollection* collection, ALSBook* book, ALSFeatureLevel level,
                                    std::string_view name, std::string_view value) {
    switch (level) {
    case ALSFeatureLevel::BOOK_LEVEL:
        if (book != nullptr) {
            book->getFeatures().addOrModify(name, value);
        }
        break;
    case ALSFeatureLevel::BOOK_COLLECTION_LEVEL:
        if (book != nullptr) {
            book->getFeatures().removeFeature(name);
        } else if (collection != nullptr) {
            collection->getFeatures().addOrModify(name, value);
        }
        break;
    case ALSFeatureLevel::APP_LEVEL:
        if (book != nullptr) {
            book->getFeatures().removeFeature(name);
        } else if (collection != nullptr) {
            collection->getFeatures().removeFeature(name);
        }
        mConfig->getFeatures().addOrModify(name, value);
        break;
    }
}

bool ALSAppLibrary::isAudioGotoNextChapter(ALSBook* book) {
    bool goToNext = mConfig->hasFeature(ALSScriptureFeatureName::AUDIO_GOTO_NEXT_CHAPTER);
    if (book != nullptr) {
        // Just the exact words "yes" and "no" override the app's setting. Anything else, "Yes"
        // with a capital included, leaves it as it was.
        const std::string value = book->getFeatures().getValue(ALSScriptureFeatureName::AUDIO_GOTO_NEXT_CHAPTER);
        if (value == "yes") {
            goToNext = true;
        } else if (value == "no") {
            goToNext = false;
        }
    }
    return goToNext;
}

bool ALSAppLibrary::isBorderDisplayed(ALSBook* book, const ALSChapter* chapter) {
    // The overload without arguments comes from the base class and is visible only through the
    // using-declaration in the header; the overload declared here would otherwise hide it.
    bool displayed = isBorderDisplayed();
    if (book == nullptr) {
        return displayed;
    }
    // A null chapter is treated like an ordinary one and reads the general border setting.
    const std::string_view key = chapter != nullptr && chapter->isIntroduction()
                                     ? ALSScriptureFeatureName::SHOW_BORDER_INTRODUCTION
                                     : ALCCommonFeatureName::SHOW_BORDER;
    const std::string value = book->getFeatures().getValue(key);
    if (value == "yes" || value == "true") {
        displayed = true;
    } else if (value == "no" || value == "false") {
        displayed = false;
    }
    return displayed;
}

void ALSAppLibrary::flushCachedHtml() {
    for (ALSBookCollection& collection : mBookCollections) {
        for (ALSBook& book : collection.getBooks()) {
            book.flushCachedHtml();
        }
    }
}
