/*
 * Passes the book model's calls on to the platform's factory, turning references into the pointers
 * that factory takes. It keeps no state but the reference to that factory, and hands results back
 * unchanged.
 */
#include "app/model/AppScriptureFactory.h"

#include "platform/scripture/AISScriptureFactoryIOS.h"
#include "scripture/library/ALSBook.h"

namespace vellumry::model {

bool AppScriptureFactory::loadBook(ALSBookCollection* collection, ALSBook* book) {
    return mFactory.loadBook(collection, book);
}

bool AppScriptureFactory::loadBookAndAllChapters(ALSBookCollection* collection, ALSBook* book) {
    return mFactory.loadBookAndAllChapters(collection, book);
}

// Gives two paths, for chapter 0 and then chapter 1. Nothing here checks that either file exists
// or that the two differ.
std::vector<std::string> AppScriptureFactory::bookFilePaths(const ALSBook& book) const {
    // A book kept one file a chapter has its first chapter's file only.
    return {mFactory.getBookFilename(book.getFilenameForChapter(0)),
            mFactory.getBookFilename(book.getFilenameForChapter(1))};
}

// Nothing is returned, so the caller looks the chapter up in the book afterwards, as
// Book::chapter() does.
void AppScriptureFactory::loadChapterIfNotAlready(ALSBookCollection* collection, ALSBook* book,
                                                  int32_t chapterNumber) {
    mFactory.loadChapterIfNotAlready(collection, book, chapterNumber);
}

// `collection` may be null: Book::chapterHtml() passes null when its collection is not found.
std::string AppScriptureFactory::getChapter(ALSDisplayWriter& displayWriter, ALSBook& book, int32_t chapterNumber,
                                            ALSBookCollection* collection) {
    return mFactory.getChapter(displayWriter, &book, chapterNumber, collection);
}

std::string AppScriptureFactory::getIntroduction(ALSDisplayWriter& displayWriter, ALSBook& book) {
    return mFactory.getIntroduction(displayWriter, &book);
}

// Book::setCurrentChapter() takes a null answer as no current chapter.
ALSChapter* AppScriptureFactory::setCurrentChapter(ALSBook& book, int32_t chapterNumber) {
    return mFactory.setCurrentChapter(&book, chapterNumber);
}

bool AppScriptureFactory::hasAudio(const ALSBook* book, const ALSChapter* chapter) {
    return mFactory.hasAudio(book, chapter);
}

bool AppScriptureFactory::hasBorder(ALSBook* book, ALSChapter* chapter) { return mFactory.hasBorder(book, chapter); }

} // namespace vellumry::model
