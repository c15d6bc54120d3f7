/*
 * Copies a Word document's pictures out of its package into an edition's pictures folder and words
 * a sentence for whatever a person should know. Each picture goes through a chain of checks: its
 * name, whether it is linked, whether the package opened, its entry, its bytes, and a file already
 * in its place. The first check that fails adds one sentence to notExtracted and moves on to the
 * next picture. A picture that gets through is listed as extracted, and can also be told of as
 * renamed or as a kind that pages do not show.
 */
#include "builder/docx/DocxPictures.h"

#include "builder/zip/ZipReader.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/AtomicFile.h"
#include "common/utils/ContainedName.h"
#include "common/utils/RegularFile.h"
#include "common/utils/TextCompare.h"
#include "common/writer/AssetAddresses.h"

#include <array>
#include <system_error>
#include <utility>

namespace vellumry {

std::string docxPictureKindNotShown(std::string_view filename) {
    // The pictures word processors keep that no browser draws.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kinds{{
        {"emf", "an EMF picture (a Windows metafile)"},
        {"wmf", "a WMF picture (a Windows metafile)"},
        {"emz", "a compressed EMF picture (a Windows metafile)"},
        {"wmz", "a compressed WMF picture (a Windows metafile)"},
    }};
    // The table's extensions have no dot and match in either letter case, so "chart.EMF" gives the
    // same text as "chart.emf".
    const std::string extension = ALCStringUtils::getFilenameExt(filename);
    for (const auto& [known, kind] : kinds) {
        if (equalsIgnoreCase(extension, known)) {
            return std::string(kind);
        }
    }
    // An empty text stands for a kind that pages show, which is how the extraction below tests it.
    return {};
}

DocxPictureExtraction extractDocxPictures(const std::filesystem::path& document,
                                          const std::vector<DocxPicture>& pictures,
                                          const std::filesystem::path& editionFolder) {
    const std::string folder = (editionFolder / kEditionPicturesFolder).string();
    DocxPictureExtraction result;
    // Leaving before the package is opened means a document without pictures gets no empty folder.
    if (pictures.empty()) {
        return result;
    }
    const auto notExtracted = [&result](const DocxPicture& picture, const std::string& why) {
        result.notExtracted.push_back("The picture " + picture.filename + " was not extracted: " + why + ".");
    };
    ZipReader zip;
    // A package that does not open does not end the work: each picture still gets its own
    // sentence, with the package's error where nothing earlier explains it.
    const bool opened = zip.open(document);
    std::error_code error;
    if (opened) {
        // This overload puts a failure into the error code instead of throwing; a picture that
        // cannot be written then is told of by its own write below.
        std::filesystem::create_directories(editionFolder / kEditionPicturesFolder, error);
    }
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
        // This comes before the test of the package, so a linked picture gets this advice even
        // when the document could not be opened.
        if (!picture.address.empty()) {
            // Shown as an address is safe to show: what it may not hold is escaped.
            notExtracted(picture, "it is linked to " + html::percentEncodedAddress(picture.address) +
                                      ", not held in the document, and is not fetched; its figure shows it once "
                                      "it is saved as " +
                                      path->string());
            continue;
        }
        if (!opened) {
            notExtracted(picture, zip.getErrorMessage());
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
        // symlink_status does not follow a link, so a link that leads nowhere counts as existing
        // and is not written over. A file with the same bytes passes, so extracting twice into one
        // folder gives the same result both times.
        if (std::filesystem::exists(std::filesystem::symlink_status(*path, error))) {
            const RegularFileRead there = readRegularFile(*path);
            if (!there.isRead() || there.bytes != *bytes) {
                notExtracted(picture, path->string() + " holds another file, which is left as it is");
                continue;
            }
        } else if (const Result written = writeFileAtomically(*path, *bytes); !written) {
            notExtracted(picture, written.describe());
            continue;
        }
        // Reached after a write and also when the same bytes were there already.
        result.extracted.push_back(path->string());
        if (picture.renamed != DocxPicture::Renamed::NO) {
            const std::string why = picture.renamed == DocxPicture::Renamed::TAKEN_IN_FOLDER
                                        ? folder + " holds another picture of that name"
                                        : "another picture of the document has that name";
            result.renamed.push_back("The picture " + picture.documentName + " (" + picture.partName +
                                     ") was extracted as " + picture.filename + ", since " + why +
                                     " (or one that differs from it only in case or extension).");
        }
        // Such a picture counts as extracted all the same; this sentence comes on top.
        if (const std::string kind = docxPictureKindNotShown(picture.filename); !kind.empty()) {
            result.notShown.push_back("The picture " + picture.filename + " is " + kind +
                                      ", which pages do not show: its figure shows nothing until it names a PNG, "
                                      "JPEG or SVG picture made from it.");
        }
    }
    return result;
}

} // namespace vellumry
