/*
 * Goes through the package's items in order and stops at the first that fails. Each item's path is
 * first held against those before it, then its content is judged: a file to copy by its bytes, an
 * SVG picture held as text by its reading. Other items are judged by their path alone.
 */
#include "builder/epub/EpubPackageCheck.h"

#include "builder/epub/EpubFiles.h"
#include "builder/epub/SvgPicture.h"

#include <unordered_map>

namespace vellumry {

namespace {

// Why the item's file is not what its item declares; empty when it is.
std::string contentMismatch(const ALCEpubContentItem& item) {
    const ALCEpubMediaType declared = item.getMediaType().value_or(ALCEpubMediaType::NONE);
    // The caller has made sure that there is a file to copy. One that cannot be read has no type,
    // which differs from any declared one and so fails as well.
    const std::optional<ALCEpubMediaType> found = epubTypeOfFile(*item.getFileToCopy());
    if (found != declared) {
        return "the file " + *item.getFileToCopy() + " is " + epubKindName(found) + ", not " +
               epubKindName(declared) + " as the book declares it";
    }
    const std::optional<ALCEpubMediaType> named = epubPictureType(item.getFilename().value_or(""));
    // Only pictures have an extension here, so fonts and audio skip this test. A JPEG picture
    // named "a.png" fails it.
    if (!epubPictureExtension(declared).empty() && named != declared) {
        return "the name of " + epubKindName(declared) + " must say so";
    }
    return {};
}

// Why an SVG picture the book holds as text is not one it may carry: the
// text is judged as it stands, as it goes into the book.
std::string svgContentRefusal(const ALCEpubContentItem& item) {
    const SvgReading svg = readSvgPicture(item.getContent().value_or(""));
    if (!svg.isCarried()) {
        return svg.refusal.empty() ? "no well-formed SVG picture" : "an SVG picture that " + svg.refusal;
    }
    // A picture that may be carried can still fail here, since the text itself goes into the book
    // and not the reading's `carried` bytes.
    if (svg.unlinked) {
        return "an SVG picture that links within itself";
    }
    return svg.droppedOutsideDefinition ? "an SVG picture whose DOCTYPE names an outside DTD" : std::string();
}

} // namespace

Result checkEpubPackage(const std::vector<ALCEpubContentItem>& items) {
    std::unordered_map<std::string, std::string> paths;
    for (const ALCEpubContentItem& item : items) {
        const std::string path = epubPackagePath(item);
        // When the key is there already, emplace leaves the earlier entry alone, so the message
        // can give that item's path as written: "Images/a.png" fails, taken for "Images/A.png".
        const auto [taken, added] = paths.emplace(packageNameKey(path), path);
        if (!added) {
            return Result::failed(path, "reading systems take it for " + taken->second +
                                            ", as they take names equal but for case for one");
        }
        if (item.hasFileToCopy() && item.hasMediaType()) {
            if (std::string mismatch = contentMismatch(item); !mismatch.empty()) {
                return Result::failed(path, std::move(mismatch));
            }
        } else if (item.getMediaType() == ALCEpubMediaType::IMAGE_SVG) {
            if (const std::string refusal = svgContentRefusal(item); !refusal.empty()) {
                return Result::failed(path, "the book holds " + refusal);
            }
        }
    }
    return {};
}

} // namespace vellumry
