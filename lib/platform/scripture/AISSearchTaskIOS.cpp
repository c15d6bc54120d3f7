/*
 * Turns typed text into a search of the library and passes what is found to a callback.
 * startSearch stores the text and options, puts the parameters made from them into the library and
 * then runs the searcher, which calls back into this object while it works. Those calls go two
 * ways: requests for books, chapters and searchable text are forwarded to the loader, while hits
 * and books that could not be searched go to the callback. Book names are remembered between hits,
 * so the handling of one hit depends on the one before.
 */
#include "platform/scripture/AISSearchTaskIOS.h"

#include "common/config/ALCSearchParameters.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/TextHelpers.h"
#include "platform/scripture/AISSearchResultIOS.h"
#include "platform/scripture/SearchBookLoader.h"
#include "platform/scripture/SearchCountFormat.h"
#include "scripture/config/ALSStylesInfo.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSReference.h"
#include "scripture/writer/ReaderListPageWriter.h"

#include <algorithm>

namespace {

// Accented and non-Latin letters don't count: in UTF-8 their bytes lie outside both ranges, so a
// name written wholly in Hebrew or Arabic gives false.
bool containsAsciiLetter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

} // namespace

// Only the addresses of the four arguments are kept, so they must outlive the task. The searcher
// is given this object while it is still being built; it is the last member declared, so the other
// fields are already set by then.
AISSearchTaskIOS::AISSearchTaskIOS(ALSAppLibrary& library, ALSDisplayWriter& displayWriter, SearchBookLoader& factory,
                                   AISOnIOSSearch& callback)
    : mDisplayWriter(&displayWriter),
      mAppLibrary(&library),
      mFactory(&factory),
      mCallback(&callback),
      mLocale(ReaderListPageWriter::localeOf(library.getConfig())),
      mSearcher(*this) {
    mSearcher.setLibrary(mAppLibrary);
}

bool AISSearchTaskIOS::startSearch(std::string_view text, bool wholeWords, bool accents) {
    mSearcher.setLibrary(mAppLibrary);
    mSearchText = text;
    mChkWholeWords = wholeWords;
    mChkAccents = accents;
    // Blank is judged after folding: a lone accent folds to nothing, which
    // would otherwise be found everywhere.
    mSearcher.initAccentPatterns();
    if (mSearcher.getSearchableText(mSearchText, mChkAccents).empty()) {
        // Leaves before the library is touched, so the parameters and results of an earlier search
        // stay in place.
        return true;
    }
    // Both calls come before search() because hits arrive while it runs, and onFoundResult may add
    // each one to the library's list.
    mAppLibrary->setSearchParams(getSearchParams());
    mAppLibrary->initSearchResults();
    mSearcher.search();
    return true;
}

std::shared_ptr<ALCSearchParameters> AISSearchTaskIOS::getSearchParams() {
    auto parameters = std::make_shared<ALCSearchParameters>();
    const std::string text(vellumry::text::trimBlanks(mSearchText));
    parameters->setSearchText(text);
    // The book text loses its accents before it is searched when they need
    // not match; so does the typed text, or a typed accent could never be found.
    mSearcher.initAccentPatterns();
    // The pattern is built from the folded text, while setSearchText above keeps the trimmed text
    // with its accents as typed.
    parameters->setSearchRegEx(getRegExPatternString(mSearcher.getSearchableText(text, mChkAccents)));
    parameters->setMatchWholeWords(mChkWholeWords);
    parameters->setMatchAccents(mChkAccents);
    parameters->setSearchOptions(SEARCH_OPTIONS);
    return parameters;
}

std::string AISSearchTaskIOS::getRegExPatternString(std::string_view text) const {
    return ALSScriptureSearcher::getLiteralPattern(text, mChkWholeWords);
}

// Book "John", chapter 3 and verses "16" give "John 3:16"; with a blank verse range the title
// stops at "John 3". An unknown book leaves the name empty but still gives the numbers.
std::string AISSearchTaskIOS::getReferenceTitle(const ALSReference& reference, ALSBookCollection& collection) {
    const std::optional<std::string>& bookId = reference.getBookId();
    const ALSBook* book = bookId ? collection.getBook(*bookId) : nullptr;
    const std::string name = book != nullptr ? book->getName() : std::string();
    // The collection's direction alone doesn't decide: a name with Latin letters in a
    // right-to-left collection is laid out left to right.
    const bool rightToLeft = collection.isTextDirectionRTL() && !containsAsciiLetter(name);
    const ALSStylesInfo& styles = collection.getStylesInfo();

    std::string title = rightToLeft ? " " : "";
    title += name;
    title += ' ';
    title += styles.convertNumerals(std::to_string(reference.getChapterNumber()));
    const std::string verses = styles.convertNumerals(reference.getVerseRange());
    if (ALCStringUtils::isNotBlank(verses)) {
        // A colon directly between two numbers is displayed as part of one left-to-right number.
        // The mark separates it from the chapter, so chapter and verses follow the right-to-left
        // order.
        if (rightToLeft) {
            title += ALCStringUtils::RIGHT_TO_LEFT_MARK;
        }
        title += ':';
        title += verses;
    }
    return title;
}

std::string AISSearchTaskIOS::getResultsString(int64_t count, std::string_view format) const {
    return vellumry::formatSearchCount(format, count, mLocale);
}

void AISSearchTaskIOS::onFoundResult(ALSSearchResult* result) {
    if (result == nullptr) {
        return;
    }
    // The library keeps its own copy; the hit itself moves on to the callback.
    if (mKeepsResultsInLibrary) {
        mAppLibrary->addSearchResult(*result);
    }
    AISSearchResultIOS hit(std::move(*result));
    // The name is looked up from the new hit, since the result it was moved from can no longer be
    // relied on.
    hit.setBookName(bookNameOf(hit));
    mCallback->onSearchResult(std::move(hit));
}

// The returned reference is to a member that the next call may overwrite, so a caller that keeps
// the name must copy it.
const std::string& AISSearchTaskIOS::bookNameOf(const ALSSearchResult& hit) {
    const std::optional<ALSReference>& reference = hit.getReference();
    if (!reference || !reference->getBookId()) {
        mNamedBookId.reset();
        mNamedBookName.clear();
        return mNamedBookName;
    }
    // Hits come book by book: the name is looked up once for each book.
    if (mNamedBookId != reference->getBookId()) {
        // The id is stored even when no book is found, so the empty name is reused too. Hits in
        // books A, A, B cause two lookups.
        mNamedBookId = reference->getBookId();
        ALSBookCollection* collection = mAppLibrary->getCurrentBookCollection();
        const ALSBook* book = collection != nullptr ? collection->getBook(*mNamedBookId) : nullptr;
        mNamedBookName = book != nullptr ? book->getName() : std::string();
    }
    return mNamedBookName;
}

vellumry::Result AISSearchTaskIOS::loadBook(ALSBookCollection& collection, ALSBook& book) {
    return mFactory->loadBookIfNotAlready(collection, book);
}

void AISSearchTaskIOS::onBookNotSearched(const ALSBook& book, const vellumry::Result& why) {
    mCallback->onBookNotSearched(book.getBookId(), why);
}

void AISSearchTaskIOS::loadChapter(ALSBookCollection& collection, ALSBook& book, ALSChapter& chapter) {
    // Only this chapter: the search reads no other collection's copy.
    mFactory->loadChapterIfNotAlready(collection, book, chapter, false);
}

bool AISSearchTaskIOS::readSearchableText(ALSBookCollection& collection, ALSBook& book,
                                          std::vector<vellumry::search::SearchableChapter>& chapters) {
    return mFactory->readSearchableText(collection, book, chapters);
}
