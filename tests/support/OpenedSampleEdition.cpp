#include "support/OpenedSampleEdition.h"

#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBookCollection.h"

#include <gtest/gtest.h>

namespace vellumry::test {

OpenedSampleEdition::OpenedSampleEdition(const std::filesystem::path& assets) {
    Edition::OpenResult opened = Edition::open(assets);
    edition = std::move(opened.edition);
    if (!edition) {
        ADD_FAILURE() << opened.error;
        return;
    }
    library = &edition->getLibrary();
    files.setAssetsPath(assets.string());
    factory.setFileManager(&files);
    factory.setAssetsPath(assets.string());
    factory.setLibrary(library);
    collection = library->getFirstBookCollection();
    john = collection->getBook("JHN");
}

} // namespace vellumry::test
