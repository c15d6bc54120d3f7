#pragma once

#include "builder/docx/DocxPictures.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ALCDocxRelationship;

namespace vellumry {

class ZipReader;

// The pictures that the figures of one document name, each once, and the
// name its figures give it. Two pictures never share a name, nor names a
// page would take for one another (that differ only in case or extension);
// with a folder to extract into, a name that a file there has is not given
// either, unless that file holds the same picture, so that a figure never
// shows another document's picture of the same name.
class DocxPictureNames {
public:
    // The package whose entries the pictures are (none: part names are
    // taken as the targets give them, unchecked).
    void setPackage(ZipReader* zip) { mZip = zip; }
    // The folder the pictures will be extracted into.
    void setFolder(std::filesystem::path folder) { mFolder = std::move(folder); }

    // The name the figures of the picture that `relationship` of the part
    // `sourcePart` names give it; the picture is added the first time.
    std::string nameOf(std::string_view sourcePart, const ALCDocxRelationship& relationship);
    // A figure whose relationship the part's relationships do not hold: it
    // shows nothing, and is said.
    void addMissing(std::string_view sourcePart, std::string_view relationshipId);

    const std::vector<DocxPicture>& getPictures() const { return mPictures; }
    // One sentence for each figure that shows nothing as it names no picture.
    const std::vector<std::string>& getMissing() const { return mMissing; }

    // The figure that shows the picture of that name: "\fig NAME \fig*", or,
    // for a name that the figure reader takes for no picture (an EMF
    // picture), the form that names its file all the same.
    static std::string figureOf(std::string_view filename);

private:
    // Why the name may not be given to the picture; none when it may.
    std::optional<DocxPicture::Renamed> whyTaken(std::string_view name, const DocxPicture& picture);
    bool holdsSamePicture(const std::filesystem::path& file, const DocxPicture& picture);

    ZipReader* mZip = nullptr;
    std::optional<std::filesystem::path> mFolder;
    // The folder's files, listed when first needed.
    std::optional<std::vector<std::string>> mFolderFiles;
    std::vector<DocxPicture> mPictures;
    std::map<std::string, std::size_t, std::less<>> mPictureOfKey;
    std::vector<std::string> mMissing;
};

} // namespace vellumry
