// The model object's chapter pages and the contents screen's links.
#include "app/services/Scripture.h"

#include "app/model/Book.h"
#include "app/model/BookCollection.h"

#include <utility>

namespace vellumry::services {
std::string Scripture::pageText(std::string_view bookCollectionId, model::Book* book, int32_t chapter,
                                bool makeCurrent) {
    model::BookCollection* collection = bookCollection(bookCollectionId);
    if (collection == nullptr || book == nullptr || book->getBook() == nullptr) {
        return {};
    }
    // Loading comes before the book is made current or asked for a page, so the steps below work
    // on a loaded book even when the reader had not opened it.
    collection->loading().ensureBookLoaded(*book);
    if (makeCurrent) {
        collection->setCurrentBook(book);
        mFactory.updateCurrentBook(book->getBook(), false);
    }
    // The pair starts as a failure, so a negative chapter, or chapter 0 of a book without an
    // introduction, runs neither branch and ends as an empty page.
    std::pair<bool, std::optional<std::string>> page{false, std::nullopt};
    if (chapter == 0 && book->hasIntroduction()) {
        page = book->introductionHtml();
    } else if (chapter >= 1) {
        page = book->chapterHtml(chapter);
    }
    // Both the flag and the text must be present; a page reported as found but without text also
    // gives "".
    return page.first && page.second ? std::move(*page.second) : std::string();
}

AISPopupHandlerResult Scripture::contentsLinkUrl(std::string_view address, const ALSContentsScreen* contentsScreen) {
    model::BookCollection* collection = currentBookCollection();
    return collection != nullptr ? collection->contentsLinkUrl(address, contentsScreen) : AISPopupHandlerResult();
}

} // namespace vellumry::services
