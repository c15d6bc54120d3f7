#include "platform/scripture/EditionSearchLoader.h"

#include "platform/scripture/Edition.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLines.h"
#include "scripture/search/SearchableBook.h"
#include "scripture/config/ALSConfig.h"
#include "scripture/library/ALSAppLibrary.h"

#include <optional>
#include <utility>
#include <vector>

vellumry::Result EditionSearchLoader::loadBookIfNotAlready(ALSBookCollection& /*collection*/, ALSBook& book) {
    return book.isLoaded() ? vellumry::Result{} : mEdition->loadBook(book);
}

void EditionSearchLoader::loadChapterIfNotAlready(ALSBookCollection& /*collection*/, ALSBook& book,
                                                  ALSChapter& chapter, bool /*otherCollections*/) {
    if (!chapter.isEmpty() || chapter.isIntroduction()) {
        return;
    }
    const std::string name = book.getFilenameForChapter(chapter.getChapterNumber());
    if (name.empty() || name == book.getFilenameForChapter(0)) {
        return;
    }
    const vellumry::Expected<std::string> text = mEdition->getFileManager().loadTextFromPlainOrCompressedFile(name);
    if (text) {
        ALSSfmParser(mEdition->getLibrary()).loadChapterFromStringList(vellumry::splitSfmLines(*text), book, &chapter);
    }
}

bool EditionSearchLoader::readSearchableText(ALSBookCollection& /*collection*/, ALSBook& book,
                                             std::vector<vellumry::search::SearchableChapter>& chapters) {
    if (book.isLoaded()) {
        return false;
    }
    const vellumry::Expected<vellumry::SfmText> text = mEdition->readBookText(book);
    if (!text) {
        return false;
    }
    std::optional<std::vector<vellumry::search::SearchableChapter>> read = vellumry::search::searchableChaptersOfBook(
        text->lines(), mEdition->getLibrary().getConfig().getMarkers(), book.getBookId());
    if (!read) {
        return false;
    }
    chapters = std::move(*read);
    return true;
}
