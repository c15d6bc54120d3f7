#include "builder/docx/DocxPictures.h"

#include "builder/zip/ZipReader.h"
#include "common/utils/AtomicFile.h"
#include "common/utils/ContainedName.h"
#include "common/utils/RegularFile.h"

#include <system_error>

namespace vellumry {

DocxPictureExtraction extractDocxPictures(const std::filesystem::path& document,
                                          const std::vector<DocxPicture>& pictures,
                                          const std::filesystem::path& editionFolder) {
    const std::string folder = (editionFolder / kEditionPicturesFolder).string();
    DocxPictureExtraction result;
    if (pictures.empty()) {
        return result;
    }
    const auto notExtracted = [&result](const DocxPicture& picture, const std::string& why) {
        result.notExtracted.push_back("The picture " + picture.filename + " was not extracted: " + why + ".");
    };
    ZipReader zip;
    if (!zip.open(document)) {
        for (const DocxPicture& picture : pictures) {
            notExtracted(picture, zip.getErrorMessage());
        }
        return result;
    }
    std::error_code error;
    std::filesystem::create_directories(editionFolder / kEditionPicturesFolder, error);
    for (const DocxPicture& picture : pictures) {
        // A plain file name, directly in the folder, reached by no link out of it.
        const std::optional<std::filesystem::path> path =
            isContainedFileName(picture.filename) && !picture.filename.starts_with('.')
                ? resolvedContainedPath(editionFolder, std::string(kEditionPicturesFolder) + "/" + picture.filename)
                : std::nullopt;
        if (!path) {
            notExtracted(picture, "its name would lead outside " + folder);
            continue;
        }
        if (picture.partName.empty() || !zip.hasEntry(picture.partName)) {
            notExtracted(picture, "the document does not hold it");
            continue;
        }
        const std::optional<std::string> bytes = zip.read(picture.partName);
        if (!bytes) {
            notExtracted(picture, zip.getErrorMessage());
            continue;
        }
        if (std::filesystem::exists(std::filesystem::symlink_status(*path, error))) {
            const RegularFileRead there = readRegularFile(*path);
            if (there.isRead() && there.bytes == *bytes) {
                result.extracted.push_back(path->string());
            } else {
                notExtracted(picture, path->string() + " holds another file, which is left as it is");
            }
            continue;
        }
        if (const Result written = writeFileAtomically(*path, *bytes); !written) {
            notExtracted(picture, written.describe());
            continue;
        }
        result.extracted.push_back(path->string());
    }
    return result;
}

} // namespace vellumry
