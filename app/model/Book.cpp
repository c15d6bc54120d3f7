#include "app/model/Book.h"

#include "app/model/BookCollection.h"
#include "app/model/ChapterAudio.h"
#include "app/model/ScriptureFactory.h"
#include "app/model/ScriptureServices.h"
#include "common/config/color/ALCColorDefs.h"
#include "common/config/style/ALCStyle.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"
#include "common/utils/Utf8.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"

#include <limits>

namespace vellumry::model {

namespace {

constexpr Book::Colour kOpaque = 0xFF000000u;

// The leading hex digits as one number, saturating as the C library's
// unsigned conversion does; 0 without digits.
uint64_t leadingHexValue(std::string_view text) {
    uint64_t value = 0;
    for (char c : text) {
        const int digit = vellumry::text::hexDigitValue(c);
        if (digit < 0) {
            break;
        }
        if (value > (std::numeric_limits<uint64_t>::max() >> 4)) {
            return std::numeric_limits<uint64_t>::max();
        }
        value = (value << 4) | static_cast<uint64_t>(digit);
    }
    return value;
}

// An opaque colour from 0xRRGGBB; higher bits are dropped.
Book::Colour colourFromRgb(uint64_t rgb) { return kOpaque | static_cast<uint32_t>(rgb & 0xFFFFFFu); }

std::string withoutHash(std::string_view value) {
    return std::string(value.starts_with('#') ? value.substr(1) : value);
}

} // namespace

Book::Book(std::string bookCollectionId, ScriptureServices& scripture, ALSBook* book, std::optional<int32_t> index,
           std::optional<int32_t> group, std::optional<int32_t> groupIndex, std::optional<std::string> bookGroupString)
    : mBook(book), mScripture(scripture), mIndex(index), mGroup(group), mGroupIndex(groupIndex),
      mBookGroupString(std::move(bookGroupString)), mBookCollectionId(std::move(bookCollectionId)) {
    if (mBook != nullptr && mBook->getFeatures().featureExists("lock-orientation")) {
        mLockOrientation = mBook->getFeatures().getValue("lock-orientation");
    }
}

Book::~Book() = default;

// --- Identity, names and colours ---

std::optional<std::string> Book::osisBookCode() const {
    return mBook != nullptr ? mBook->getOsisBookCode() : std::nullopt;
}

BookCollection* Book::bookCollection() const { return mScripture.bookCollection(mBookCollectionId); }

bool Book::isStoryBook() const { return ALSBook::isStoryBook(mBook); }

std::string Book::bookId() const { return mBook != nullptr ? mBook->getBookId() : std::string(); }

std::string Book::bookGroupString() const {
    if (mBook == nullptr) {
        return {};
    }
    const std::string id = ALSBook::getBookGroupStringId(mBook->getGroup());
    return ALCStringUtils::isNotBlank(id) ? mScripture.getString(id) : std::string();
}

const ALSStylesInfo* Book::stylesInfo() const {
    if (mBook != nullptr && !mBook->getStylesInfo().isUseDefaults()) {
        return &mBook->getStylesInfo();
    }
    BookCollection* collection = bookCollection();
    return collection != nullptr ? collection->stylesInfo() : nullptr;
}

Book::Colour Book::buttonColor() const {
    const std::string_view styleName = mScripture.isBookSelectList() ? "ui.button.book-list" : "ui.button.book-grid";
    ALSConfig& config = mScripture.config();
    BookCollection* collection = bookCollection();
    const ALSStylesInfo* collectionStyles = collection != nullptr ? collection->stylesInfo() : nullptr;
    const ALCStyle style = config.getMergedStyle(styleName, collectionStyles, mBook ? &mBook->getStylesInfo() : nullptr);
    std::string value = config.getStylePropertyColorValue(&style, "background-color");
    if (mBook != nullptr && ALCStringUtils::isNotBlank(mBook->getSubGroup())) {
        const std::string subGroupColour =
            config.getBookColorDefs().getColorStringFromName(mBook->getSubGroup(), config.getCurrentColorTheme());
        if (ALCStringUtils::isNotBlank(subGroupColour)) {
            value = subGroupColour;
        }
    }
    const std::string hex = value.starts_with('#') ? value.substr(1) : std::string("e8e8e8");
    return colourFromRgb(leadingHexValue(hex));
}

Book::Colour Book::textColor() const {
    ALSConfig& config = mScripture.config();
    BookCollection* collection = bookCollection();
    const ALSStylesInfo* collectionStyles = collection != nullptr ? collection->stylesInfo() : nullptr;
    const ALCStyle style =
        config.getMergedStyle("ui.button.book-grid", collectionStyles, mBook ? &mBook->getStylesInfo() : nullptr);
    const std::string value = config.getStylePropertyColorValue(&style, "color");
    if (!ALCStringUtils::isNotBlank(value)) {
        return kOpaque;
    }
    return colourFromRgb(leadingHexValue(withoutHash(value)));
}

std::string Book::name() const {
    if (mBook == nullptr) {
        return {};
    }
    if (mScripture.isBookSelectList() || mBook->getAbbrevName().empty()) {
        return mBook->getName();
    }
    return mBook->getAbbrevName();
}

std::string Book::abbreviation() const {
    if (mBook == nullptr) {
        return {};
    }
    if (!mBook->getAbbrevName().empty()) {
        return mBook->getAbbrevName();
    }
    const std::string& bookName = mBook->getName();
    return bookName.substr(0, utf8::offsetOfCodePoint(bookName, 3));
}

std::string Book::nameRaw() const { return mBook != nullptr ? mBook->getName() : std::string(); }

std::string Book::abbrevNameRaw() const { return mBook != nullptr ? mBook->getAbbrevName() : std::string(); }

std::string Book::group() const { return mBook != nullptr ? mBook->getGroup() : std::string(); }

bool Book::isSameBook(const ALSBook* book) const {
    if (book == nullptr || mBook == nullptr) {
        return book == mBook;
    }
    return book->getBookId() == mBook->getBookId();
}

// --- Chapters and pages ---

bool Book::hasIntroduction() const { return mBook != nullptr && mBook->hasIntroduction(); }

ALSChapter* Book::introductionChapter() const { return hasIntroduction() ? mBook->getChapter(0) : nullptr; }

std::pair<bool, std::optional<std::string>> Book::introductionHtml() {
    if (!hasIntroduction()) {
        return {false, std::nullopt};
    }
    mLastChapterRequested = 0;
    return {true, mScripture.scriptureFactory().getIntroduction(mScripture.displayWriter(), *mBook)};
}

std::vector<ALSChapter*> Book::chapters() const {
    if (mBook == nullptr) {
        return {};
    }
    if (mScripture.hasFeature("hide-empty-chapters")) {
        return chapterArray(&mBook->getNonEmptyChapters());
    }
    std::vector<ALSChapter*> all;
    if (mBook->hasChapter()) {
        for (ALSChapter& each : mBook->getChapters()) {
            all.push_back(&each);
        }
    }
    return all;
}

std::vector<ALSChapter*> Book::chapterArray(const std::vector<ALSChapter*>* chapters) {
    return chapters != nullptr ? *chapters : std::vector<ALSChapter*>();
}

int32_t Book::chapterCount() const { return mBook != nullptr ? mBook->getChapterCount() : -1; }

std::pair<bool, std::optional<std::string>> Book::chapterHtml(int32_t number) {
    if (mBook == nullptr || number < 1 || number > lastChapterNumber()) {
        return {false, std::nullopt};
    }
    BookCollection* collection = bookCollection();
    ALSBookCollection* coreCollection = collection != nullptr ? collection->alsBookCollection() : nullptr;
    return {true, mScripture.scriptureFactory().getChapter(mScripture.displayWriter(), *mBook, number, coreCollection)};
}

void Book::loadChapterIfNotAlready(int32_t number) {
    BookCollection* collection = bookCollection();
    if (mBook == nullptr || collection == nullptr) {
        return;
    }
    mScripture.scriptureFactory().loadChapterIfNotAlready(collection->alsBookCollection(), mBook, number);
}

ALSChapter* Book::chapter(int32_t number) {
    if (mBook == nullptr) {
        return nullptr;
    }
    loadChapterIfNotAlready(number);
    return mBook->getChapter(number);
}

ALSChapter* Book::previousChapter() { return previousChapter(mLastChapterRequested); }

ALSChapter* Book::previousChapter(int32_t before) {
    return isValidChapter(before - 1) ? chapter(before - 1) : nullptr;
}

ALSChapter* Book::nextChapter() {
    return isValidChapter(mLastChapterRequested + 1) ? chapter(mLastChapterRequested + 1) : nullptr;
}

void Book::setCurrentChapter(int32_t number) {
    mLastChapterRequested = number;
    const ALSChapter* made =
        mBook != nullptr ? mScripture.scriptureFactory().setCurrentChapter(*mBook, number) : nullptr;
    mCurrentChapterNumber = made != nullptr ? made->getChapterNumber() : 0;
}

int32_t Book::lastChapterNumber() const { return mBook != nullptr ? mBook->getLastChapterNumber() : 0; }

ALSChapter* Book::currentChapterWithoutIntroduction() const {
    return mBook != nullptr && mCurrentChapterNumber > 0 ? mBook->getChapter(mCurrentChapterNumber) : nullptr;
}

ALSChapter* Book::currentCoreChapter() const {
    ALSChapter* current = currentChapterWithoutIntroduction();
    return current != nullptr ? current : introductionChapter();
}

bool Book::isValidChapter(int32_t number) const {
    const int32_t lowest = hasIntroduction() ? 0 : 1;
    return number >= lowest && number <= lastChapterNumber();
}

bool Book::hasNextChapter() const {
    return isValidChapter(mLastChapterRequested + 1);
}

bool Book::hasPreviousChapter() const {
    return isValidChapter(mLastChapterRequested - 1);
}

bool Book::showChapterNumber() const {
    if (mBook == nullptr) {
        return false;
    }
    const std::size_t count = chapters().size() + (hasIntroduction() ? 1u : 0u);
    if (!mScripture.hasFeature("show-chapter-number-on-app-bar")) {
        return false;
    }
    if (count == 1 && mBook->isGlossary()) {
        return false;
    }
    ALSChapter* current = currentCoreChapter();
    if (current == nullptr) {
        return false;
    }
    return count == 1 ? current->hasNumber() : true;
}

std::string Book::appBarTitle() const {
    const std::string number = mLastChapterRequested == 0 ? mScripture.getString("Chapter_Introduction_Title")
                                                           : std::to_string(mLastChapterRequested);
    return nameRaw() + " " + number;
}

ALSLinks* Book::links() const {
    ALSChapter* current = currentCoreChapter();
    return current != nullptr ? &current->getLinks() : nullptr;
}

} // namespace vellumry::model
