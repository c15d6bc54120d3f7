/*
 * Reads core books through the scripture factory and adds the reader's annotations to their
 * chapters. The load methods meet in read(), which remembers the state of the files of a book that
 * could not be loaded and skips further attempts until that state changes. Parsing the glossary
 * uses the same path to read its book first.
 */
#include "app/model/BookLoading.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/ScriptureFactory.h"
#include "app/model/ScriptureServices.h"
#include "platform/scripture/AISAnnotationsManagerIOS.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSFactoryCommon.h"

#include <string>
#include <utility>
#include <vector>

namespace vellumry::model {

void BookLoading::loadAnnotations(ALSBook& coreBook) {
    AISAnnotationsManagerIOS* manager = mScripture.annotationsManager();
    ALSBookCollection* collection = mCollection.alsBookCollection();
    if (manager == nullptr || collection == nullptr || !coreBook.hasChapter()) {
        return;
    }
    for (ALSChapter& chapter : coreBook.getChapters()) {
        manager->loadAnnotationsForChapter(*collection, coreBook, chapter);
    }
}

bool BookLoading::read(ALSBook& coreBook, bool allChapters) {
    ScriptureFactory& factory = mScripture.scriptureFactory();
    const std::vector<std::string> files = factory.bookFilePaths(coreBook);
    // Taken before the read: a file changed while it is read is read again.
    UnreadableBooks::FilesState now = UnreadableBooks::stateOf(files);
    // Returns without calling the factory. A book with no file paths has no state to compare, so
    // it is tried each time.
    if (!files.empty() && mUnreadable.unchangedSinceFailed(coreBook, now)) {
        return false;
    }
    const bool loaded = allChapters ? factory.loadBookAndAllChapters(mCollection.alsBookCollection(), &coreBook)
                                    : factory.loadBook(mCollection.alsBookCollection(), &coreBook);
    if (loaded) {
        loadAnnotations(coreBook);
    }
    // Judged by what the book holds now, not by the factory's result. Only a book that has files
    // and is still not loaded is remembered as unreadable.
    if (coreBook.isLoaded() || files.empty()) {
        mUnreadable.forget(coreBook);
    } else {
        mUnreadable.remember(coreBook, std::move(now));
    }
    return loaded;
}

bool BookLoading::loadBook(ALSBook* coreBook) {
    return coreBook != nullptr && read(*coreBook, false);
}

bool BookLoading::loadBook(Book* wrapped) {
    return wrapped != nullptr && loadBook(wrapped->getBook());
}

bool BookLoading::loadBookAndAllChapters(ALSBook* coreBook) {
    return coreBook != nullptr && read(*coreBook, true);
}

bool BookLoading::ensureBookLoaded(Book& wrapped) {
    ALSBook* coreBook = wrapped.getBook();
    if (coreBook == nullptr) {
        return false;
    }
    // A book already loaded gets just its annotations again; for the other case read() adds them
    // after a successful load.
    if (coreBook->isLoaded()) {
        loadAnnotations(*coreBook);
    } else {
        loadBook(coreBook);
    }
    // Asks the book itself, since loadBook() reports only how that one attempt went.
    return coreBook->isLoaded();
}

void BookLoading::parseGlossary(ALSDisplayWriter& displayWriter) {
    if (mGlossaryParsed) {
        return;
    }
    // Set before the work starts, so a call that finds no collection or no glossary book also
    // counts as the one parse.
    mGlossaryParsed = true;
    ALSBookCollection* collection = mCollection.alsBookCollection();
    ALSBook* glossary = collection != nullptr ? collection->getGlossaryBook() : nullptr;
    if (glossary != nullptr) {
        loadBookAndAllChapters(glossary);
        ALSFactoryCommon::parseGlossary(collection, glossary, &displayWriter);
    }
}

} // namespace vellumry::model
