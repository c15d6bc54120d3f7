/*
 * Wraps the core books of one collection in Book objects sorted into groups, and answers questions
 * about the collection by asking the core one. Set-up makes the link dispatcher first, since
 * building the groups takes their titles from it, and has the glossary parsed last. The groups own
 * the wrappers and the current book is a bare pointer into them, so code that rebuilds or clears
 * the groups must also reset that pointer. Where the core collection or the dispatcher is absent,
 * the answers fall back to null, empty or default values.
 */
#include "app/model/BookCollection.h"

#include "app/model/Book.h"
#include "app/model/LinkDispatcher.h"
#include "app/model/ScriptureServices.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSReference.h"

namespace vellumry::model {

// The loading receives a reference to a collection still under construction; its constructor only
// stores it.
BookCollection::BookCollection(std::string id, ScriptureServices& scripture)
    : mScripture(scripture), mId(std::move(id)), mLoading(*this, scripture) {}

// Defined here because the header only declares Book and LinkDispatcher, and the owning pointers
// need the complete types to delete them.
BookCollection::~BookCollection() = default;

// --- Set-up ---

void BookCollection::setUp(ALSDisplayWriter& displayWriter) {
    // A repeated set-up replaces the dispatcher. This has to come before buildBookGroups(), which
    // without a dispatcher gets no titles and puts the books into one untitled group.
    mPopupHandler = mScripture.createLinkDispatcher(mId);
    if (mPopupHandler) {
        mPopupHandler->initBookPopup();
    }
    buildBookGroups();
    mLoading.parseGlossary(displayWriter);
}

void BookCollection::setUp() {
    setUp(mScripture.displayWriter());
}

// Only the dispatcher takes the new writer; the groups are not rebuilt and the glossary is not
// parsed again.
void BookCollection::replaceDisplayWriter(ALSDisplayWriter& displayWriter) {
    if (mPopupHandler) {
        mPopupHandler->replaceDisplayWriter(displayWriter);
    }
}

const ALSBook* BookCollection::currentCoreBook() const {
    return mCurrentBook != nullptr ? mCurrentBook->getBook() : nullptr;
}

// --- Book groups and books ---

void BookCollection::buildBookGroups() {
    // An unset start book becomes an empty id, which the loop ignores, leaving mFirstBookIndex
    // unchanged.
    const std::string startBookId = mScripture.config().getStartBookId().value_or(std::string());
    auto groups = std::make_unique<BookGroups>();
    std::vector<std::unique_ptr<Book>> current;
    int32_t groupNumber = 0;
    int32_t indexInGroup = 0;
    std::string groupTitle;
    const int32_t count = bookCount();
    for (int32_t i = 0; i < count; ++i) {
        ALSBook* coreBook = book(i);
        std::string title;
        if (mPopupHandler) {
            if (i == 0) {
                // The dispatcher outlives a single build and remembers the last group it was asked
                // about. Clearing that at the first book lets a rebuild get the first title again.
                mPopupHandler->setCurrentBookGroup("");
            }
            title = mPopupHandler->getBookGroupString(*coreBook, mScripture.hasFeature("book-group-titles"));
        }
        // A title marks the start of a new group. With titles at books 0 and 39 of 66, book 0
        // finds current empty and closes nothing, and book 39 closes group 0 with 39 books and
        // starts group 1, which gets 27. Books ahead of the first title form a group with an empty
        // title.
        if (!title.empty()) {
            if (!current.empty()) {
                groups->push_back(std::move(current));
                current.clear();
                ++groupNumber;
                indexInGroup = 0;
            }
            // Kept across the loop, so the untitled books that follow carry the title of the group
            // they belong to.
            groupTitle = title;
            if (coreBook->getGroup() == "OT") {
                mOldTestamentName = title;
            } else if (coreBook->getGroup() == "NT") {
                mNewTestamentName = title;
            }
        }
        // i is the place in the core list, while indexInGroup restarts with each group.
        // groupNumber equals the position that current will have once it is pushed to groups.
        auto wrapped = std::make_unique<Book>(mId, mScripture, coreBook, i, groupNumber, indexInGroup, groupTitle);
        if (!startBookId.empty() && coreBook->getBookId() == startBookId) {
            mFirstBookIndex = i;
        }
        ++indexInGroup;
        current.push_back(std::move(wrapped));
    }
    if (!current.empty()) {
        groups->push_back(std::move(current));
    }
    // The old wrappers go with their groups: the current book becomes the
    // new wrapper of the same core book.
    const ALSBook* currentBook = currentCoreBook();
    // This destroys the old wrappers, so the core book had to be read from mCurrentBook
    // beforehand. The new groups must also be in place before wrappedBook() is called, because
    // bookArray() would start another build if it found none.
    mBookArray = std::move(groups);
    mCurrentBook = nullptr;
    if (currentBook != nullptr) {
        mCurrentBook = wrappedBook(currentBook);
    }
}

// Builds the groups on first use, and again after clearBookArray().
const BookCollection::BookGroups& BookCollection::bookArray() {
    if (!mBookArray) {
        buildBookGroups();
    }
    return *mBookArray;
}

// Unlike a rebuild, this does not restore the current book. Wrapper pointers obtained earlier are
// no longer valid afterwards.
void BookCollection::clearBookArray() {
    mCurrentBook = nullptr;
    mBookArray.reset();
}

// Does not build missing groups, unlike wrappedBook() and flattenedBook(), which go through
// bookArray().
Book* BookCollection::wrappedBookAtIndex(int32_t index) const {
    if (!mBookArray) {
        return nullptr;
    }
    for (const auto& group : *mBookArray) {
        for (const auto& each : group) {
            if (each->index() == index) {
                return each.get();
            }
        }
    }
    return nullptr;
}

Book* BookCollection::wrappedBook(const ALSBook* coreBook) {
    for (const auto& group : bookArray()) {
        for (const auto& each : group) {
            if (each->isSameBook(coreBook)) {
                return each.get();
            }
        }
    }
    return nullptr;
}

// Goes from the reference's book id to the core book and from there to its wrapper. A reference
// without an id, or with one the core collection does not know, gives nullptr.
Book* BookCollection::wrappedBook(const ALSReference& reference) {
    ALSBookCollection* collection = alsBookCollection();
    const std::optional<std::string>& bookId = reference.getBookId();
    ALSBook* coreBook = collection != nullptr && bookId ? collection->getBook(*bookId) : nullptr;
    return coreBook != nullptr ? wrappedBook(coreBook) : nullptr;
}

Book* BookCollection::flattenedBook(int32_t position) {
    if (position < 0) {
        return nullptr;
    }
    auto remaining = static_cast<std::size_t>(position);
    for (const auto& group : bookArray()) {
        // Each group passed takes its size off the position. With groups of 39 and 27 books,
        // position 40 leaves 1 after the first group and so gives the second book of the second.
        if (remaining < group.size()) {
            return group[remaining].get();
        }
        remaining -= group.size();
    }
    return nullptr;
}

int32_t BookCollection::bookCount() const {
    ALSBookCollection* collection = alsBookCollection();
    return collection != nullptr ? static_cast<int32_t>(collection->getBooks().size()) : 0;
}

ALSBookCollection::Books* BookCollection::books() const {
    ALSBookCollection* collection = alsBookCollection();
    return collection != nullptr ? &collection->getBooks() : nullptr;
}

ALSBook* BookCollection::book(int32_t index) const {
    ALSBookCollection* collection = alsBookCollection();
    // A negative index is refused before the cast, which would turn it into a huge unsigned
    // number.
    if (collection == nullptr || index < 0) {
        return nullptr;
    }
    return collection->getBooks().get(static_cast<std::size_t>(index));
}

int32_t BookCollection::bookIndex(std::string_view id) const {
    ALSBookCollection* collection = alsBookCollection();
    return collection != nullptr ? collection->getBookIndex(id) : -1;
}

// --- Answers from the core collection ---

ALSBookCollection* BookCollection::alsBookCollection() const {
    return mScripture.library().getBookCollectionFromId(mId);
}

// Asks the library as a whole, not this collection's current book, so it does not tell whether
// currentChapter() returns a chapter.
bool BookCollection::hasCurrentChapter() const {
    return mScripture.library().hasCurrentChapter();
}

ALSChapter* BookCollection::currentChapter() const {
    return mCurrentBook != nullptr ? mCurrentBook->currentCoreChapter() : nullptr;
}

std::string BookCollection::introductionTitle() const {
    return mScripture.getString("Chapter_Introduction_Title");
}

std::string BookCollection::introductionSymbol() const {
    return mScripture.getString("Chapter_Introduction_Symbol");
}

bool BookCollection::isTextDirectionRTL() const {
    ALSBookCollection* collection = alsBookCollection();
    return collection != nullptr && collection->isTextDirectionRTL();
}

std::string BookCollection::firstAbbrevOrName() const {
    ALSBookCollection* collection = alsBookCollection();
    return collection != nullptr ? collection->getFirstAbbrevOrName() : std::string();
}

std::string BookCollection::name() const {
    ALSBookCollection* collection = alsBookCollection();
    return collection != nullptr ? collection->getName().getFirstText() : std::string();
}

// Without the core collection the text comes back unchanged.
std::string BookCollection::convertNumerals(std::string_view text) const {
    ALSBookCollection* collection = alsBookCollection();
    return collection != nullptr ? collection->getStylesInfo().convertNumerals(text) : std::string(text);
}

const ALSStylesInfo* BookCollection::stylesInfo() const {
    ALSBookCollection* collection = alsBookCollection();
    return collection != nullptr ? &collection->getStylesInfo() : nullptr;
}

// --- Links ---

std::pair<AISPopupHandlerResult, std::unique_ptr<ALSLinks>> BookCollection::handlePageLink(std::string_view address,
                                                                                           ALSLinks* pageLinks) {
    // Made before the dispatcher is checked, so the caller receives a links object on both paths,
    // an empty one when there is no dispatcher.
    auto popupLinks = std::make_unique<ALSLinks>();
    if (!mPopupHandler) {
        return {AISPopupHandlerResult(), std::move(popupLinks)};
    }
    // Only the exact value "viewer" turns the launch icon off.
    const bool showLaunchIcon = mScripture.featureValue("scripture-refs-display-from-popup") != "viewer";
    AISPopupHandlerResult result =
        mPopupHandler->shouldOverrideUrlLoading(address, pageLinks, *popupLinks, showLaunchIcon);
    return {std::move(result), std::move(popupLinks)};
}

AISPopupHandlerResult BookCollection::contentsLinkUrl(std::string_view address,
                                                      const ALSContentsScreen* contentsScreen) {
    return mPopupHandler ? mPopupHandler->contentsLinkUrl(address, contentsScreen) : AISPopupHandlerResult();
}

std::string BookCollection::downloadingMessage(const ALSAudioInfo& audioInfo) const {
    return mPopupHandler ? mPopupHandler->getDownloadingMessage(audioInfo) : std::string();
}

bool BookCollection::showsLayoutConfigButton() const {
    ALSBookCollection* collection = alsBookCollection();
    return collection != nullptr && collection->getFeatures().hasFeature("layout-show-config-button");
}

} // namespace vellumry::model
