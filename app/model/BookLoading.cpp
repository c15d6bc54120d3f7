#include "app/model/BookLoading.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"
#include "app/model/ScriptureFactory.h"
#include "app/model/ScriptureServices.h"
#include "platform/scripture/AISAnnotationsManagerIOS.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSFactoryCommon.h"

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

bool BookLoading::loadBook(ALSBook* coreBook) {
    if (coreBook == nullptr) {
        return false;
    }
    const bool loaded = mScripture.scriptureFactory().loadBook(mCollection.alsBookCollection(), coreBook);
    if (loaded) {
        loadAnnotations(*coreBook);
    }
    return loaded;
}

bool BookLoading::loadBook(Book* wrapped) {
    return wrapped != nullptr && loadBook(wrapped->getBook());
}

bool BookLoading::loadBookAndAllChapters(ALSBook* coreBook) {
    if (coreBook == nullptr) {
        return false;
    }
    const bool loaded = mScripture.scriptureFactory().loadBookAndAllChapters(mCollection.alsBookCollection(), coreBook);
    if (loaded) {
        loadAnnotations(*coreBook);
    }
    return loaded;
}

bool BookLoading::ensureBookLoaded(Book& wrapped) {
    ALSBook* coreBook = wrapped.getBook();
    if (coreBook == nullptr) {
        return false;
    }
    if (coreBook->isLoaded()) {
        loadAnnotations(*coreBook);
    } else {
        loadBook(coreBook);
    }
    return coreBook->isLoaded();
}

void BookLoading::parseGlossary(ALSDisplayWriter& displayWriter) {
    if (mGlossaryParsed) {
        return;
    }
    mGlossaryParsed = true;
    ALSBookCollection* collection = mCollection.alsBookCollection();
    ALSBook* glossary = collection != nullptr ? collection->getGlossaryBook() : nullptr;
    if (glossary != nullptr) {
        loadBookAndAllChapters(glossary);
        ALSFactoryCommon::parseGlossary(collection, glossary, &displayWriter);
    }
}

} // namespace vellumry::model
