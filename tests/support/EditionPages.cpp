/*
 * Loads one book of an edition and writes its chapters as HTML pages, keyed by chapter number.
 */
#include "support/EditionPages.h"

#include "platform/scripture/Edition.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSBookCollection.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/writer/ALSDisplayWriter.h"

namespace vellumry::test {

WrittenBook loadAndWriteBook(Edition& edition, std::string_view bookId) {
    ALSAppLibrary& library = edition.getLibrary();
    ALSBookCollection* collection = library.getFirstBookCollection();
    ALSBook* book = collection != nullptr ? collection->getBook(bookId) : nullptr;
    WrittenBook written;
    // The book must be loaded before its chapters are walked; on failure the result has a null
    // book and no pages.
    if (book == nullptr || !edition.loadBook(*book)) {
        return written;
    }
    // Points into the edition's library, so it is of use only while the edition lives.
    written.book = book;
    ALSDisplayWriter writer(library, ALCExportType::APP);
    for (ALSChapter& chapter : book->getChapters()) {
        if (chapter.getElements().size() > 0) {
            written.pages[chapter.getChapterNumber()] = writer.getHtmlForChapter(collection, book, &chapter);
        }
    }
    return written;
}

} // namespace vellumry::test
