#include "platform/scripture/EditionSearchLoader.h"

#include "platform/scripture/Edition.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSChapter.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLines.h"

void EditionSearchLoader::loadBookIfNotAlready(ALSBookCollection& /*collection*/, ALSBook& book) {
    if (!book.isLoaded()) {
        mEdition->loadBook(book);
    }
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
