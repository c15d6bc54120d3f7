#include "support/OpenedSampleEdition.h"

#include "scripture/library/ALSAppLibrary.h"
#include "scripture/library/ALSBookCollection.h"

#include <gtest/gtest.h>

namespace vellumry::test {

OpenedSampleEdition::OpenedSampleEdition(const std::filesystem::path& assets) {
    Expected<std::unique_ptr<Edition>> opened = Edition::open(assets);
    if (!opened) {
        ADD_FAILURE() << opened.error().describe();
        return;
    }
    edition = std::move(opened).value();
    library = &edition->getLibrary();
    files.setAssetsPath(assets.string());
    factory.setFileManager(&files);
    factory.setAssetsPath(assets.string());
    factory.setLibrary(library);
    collection = library->getFirstBookCollection();
    john = collection->getBook("JHN");
}

} // namespace vellumry::test
