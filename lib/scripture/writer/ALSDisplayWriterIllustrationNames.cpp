// Which of the edition's illustration files a figure's picture name takes.
#include "scripture/writer/ALSDisplayWriter.h"

#include "common/utils/Log.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/writer/IllustrationChoice.h"

std::string ALSDisplayWriter::getIllustrationFilenameIgnoringExt(std::string_view name,
                                                                 const ALSBookCollection* bookCollection,
                                                                 const ALSBook* book) const {
    const vellumry::IllustrationChoice choice = illustrationChoice(name, bookCollection, book);
    if (choice.filename.empty()) {
        return {};
    }
    // Several files fit but for case or extension: the publisher learns which one the page shows.
    if (const std::string taken = choice.describe(name); !taken.empty()) {
        vellumry::log::write("A figure's picture: " + taken);
    }
    return std::string(getIllustrationsFolderName()) + "/" + choice.filename;
}

vellumry::IllustrationChoice ALSDisplayWriter::illustrationChoice(std::string_view name,
                                                               const ALSBookCollection* bookCollection,
                                                               const ALSBook* book) const {
    if (!mIllustrationFilenames) {
        return {};
    }
    return vellumry::chooseIllustration(*mIllustrationFilenames, name,
                                        ALSAppLibrary::getImageFilenamePrefix(bookCollection, book));
}
