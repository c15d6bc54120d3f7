#include "builder/docx/DocxPictureNames.h"

#include "builder/docx/ALCDocxRelationship.h"
#include "builder/docx/DocxPartNames.h"
#include "builder/zip/ZipReader.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/RegularFile.h"
#include "common/utils/TextCompare.h"
#include "common/utils/TextHelpers.h"
#include "common/utils/Utf8.h"
#include "common/writer/AssetAddresses.h"
#include "scripture/parser/sfm/SfmFigure.h"

#include <algorithm>
#include <system_error>

namespace vellumry {

namespace {

// Characters a figure's name cannot carry as they are: in a figure they
// would start a marker or an attribute, part its fields or stand for a
// blank; in a file name they would part folders.
bool isUnfitInName(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F || c == '\\' || c == '/' || c == '|' || c == '"' || c == '~';
}

// The name as a figure can give it and a folder can hold it: unfit
// characters become "_", blanks at either end go (a figure's fields are
// read trimmed), and a leading "." (a hidden file) becomes "_".
std::string plainName(std::string_view name) {
    std::string plain(text::trimBlanks(name));
    std::replace_if(plain.begin(), plain.end(), isUnfitInName, '_');
    if (plain.empty()) {
        return "picture";
    }
    if (plain.front() == '.') {
        plain.front() = '_';
    }
    return plain;
}

// The last segment of a path or address, its escapes decoded where they
// give UTF-8 text.
std::string lastSegment(std::string_view path) {
    const std::string segment = ALCStringUtils::filenameWithoutPath(path);
    const std::string decoded = html::percentDecoded(segment);
    return utf8::isValid(decoded) ? decoded : segment;
}

// A linked picture's own name: the last segment of its address's path.
std::string nameInAddress(std::string_view address) {
    return lastSegment(address.substr(0, address.find_first_of("?#")));
}

std::pair<std::string_view, std::string_view> stemAndExtension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? std::pair{name, std::string_view()}
                                                     : std::pair{name.substr(0, dot), name.substr(dot)};
}

// Whether a figure naming `name` could show the file `file` instead of its
// own, or a figure naming `file` the picture `name`: pages take a name
// ignoring its case and extension, and a book's own picture has its book
// and collection before the name ("C01-JHN-image1.png").
bool isAlike(std::string_view file, std::string_view name) {
    const std::string fileStem = foldCase(stemAndExtension(file).first);
    const std::string nameStem = foldCase(stemAndExtension(name).first);
    return fileStem == nameStem || fileStem.ends_with("-" + nameStem);
}

} // namespace

std::string DocxPictureNames::figureOf(std::string_view filename) {
    if (readSfmFigure(std::string(filename) + " ").file == filename) {
        return "\\fig " + std::string(filename) + " \\fig*";
    }
    return "\\fig |src=\"" + std::string(filename) + "\"\\fig*";
}

void DocxPictureNames::addMissing(std::string_view sourcePart, std::string_view relationshipId) {
    mMissing.push_back(
        text::controlsEscaped("A figure of " + std::string(sourcePart) + " shows nothing: its picture's relationship " +
                              std::string(relationshipId) + " is not in " + docxRelationshipsOf(sourcePart) + "."));
}

std::string DocxPictureNames::nameOf(std::string_view sourcePart, const ALCDocxRelationship& relationship) {
    const std::string target = relationship.getTarget().value_or("");
    const std::string folder = docxFolderOf(sourcePart);
    DocxPicture picture;
    // Each picture once: by its entry, its address, or else its target.
    std::string key;
    if (relationship.isExternal()) {
        picture.address = target;
        picture.documentName = nameInAddress(target);
        key = "address " + target;
    } else {
        const std::optional<std::string> partName = resolveDocxPartName(folder, target);
        const std::optional<std::string> entry = mZip != nullptr ? findDocxPartEntry(*mZip, folder, target) : partName;
        picture.partName = entry.value_or("");
        picture.documentName = partName ? lastSegment(*partName) : lastSegment(target);
        key = entry ? "entry " + *entry : "target " + folder + target;
    }
    if (const auto known = mPictureOfKey.find(key); known != mPictureOfKey.end()) {
        return mPictures[known->second].filename;
    }
    const std::string own = plainName(picture.documentName);
    const auto [stem, extension] = stemAndExtension(own);
    picture.filename = own;
    for (int number = 2;; ++number) {
        const std::optional<DocxPicture::Renamed> taken = whyTaken(picture.filename, picture);
        if (!taken) {
            break;
        }
        picture.renamed = *taken;
        picture.filename = std::string(stem) + "-" + std::to_string(number) + std::string(extension);
    }
    mPictureOfKey.emplace(std::move(key), mPictures.size());
    mPictures.push_back(picture);
    return picture.filename;
}

std::optional<DocxPicture::Renamed> DocxPictureNames::whyTaken(std::string_view name, const DocxPicture& picture) {
    if (std::any_of(mPictures.begin(), mPictures.end(),
                    [name](const DocxPicture& other) { return isAlike(other.filename, name); })) {
        return DocxPicture::Renamed::TAKEN_IN_DOCUMENT;
    }
    if (!mFolder) {
        return std::nullopt;
    }
    if (!mFolderFiles) {
        mFolderFiles.emplace();
        std::error_code error;
        for (auto entry = std::filesystem::directory_iterator(*mFolder, error);
             !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
            mFolderFiles->push_back(entry->path().filename().string());
        }
    }
    // A file of this very name that holds the same picture (an import made
    // before) is the picture's own: the page takes the exact name first.
    const bool there = std::find(mFolderFiles->begin(), mFolderFiles->end(), name) != mFolderFiles->end();
    if (there) {
        return holdsSamePicture(*mFolder / std::string(name), picture)
                   ? std::nullopt
                   : std::optional(DocxPicture::Renamed::TAKEN_IN_FOLDER);
    }
    if (std::any_of(mFolderFiles->begin(), mFolderFiles->end(),
                    [name](const std::string& file) { return isAlike(file, name); })) {
        return DocxPicture::Renamed::TAKEN_IN_FOLDER;
    }
    return std::nullopt;
}

bool DocxPictureNames::holdsSamePicture(const std::filesystem::path& file, const DocxPicture& picture) {
    if (mZip == nullptr || picture.partName.empty()) {
        return false;
    }
    const RegularFileRead there = readRegularFile(file);
    if (!there.isRead()) {
        return false;
    }
    const std::optional<std::string> bytes = mZip->read(picture.partName);
    return bytes && *bytes == there.bytes;
}

} // namespace vellumry
