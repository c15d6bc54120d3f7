#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vellumry {

// A picture of a document that a figure of the imported book names.
struct DocxPicture {
    // The package entry that holds it ("word/media/image1.png"); empty when
    // its target leads out of the package.
    std::string partName;
    // The name the figure gives it: the target's file name.
    std::string filename;
};

// What extracting a document's pictures did.
struct DocxPictureExtraction {
    // The files written, or found there already with the same bytes.
    std::vector<std::string> extracted;
    // One sentence for each picture that was not extracted, naming it and
    // saying why.
    std::vector<std::string> notExtracted;
};

// The folder of an edition that its pictures go into.
inline constexpr std::string_view kEditionPicturesFolder = "illustrations";

// Writes each picture of the document at `document` into the edition's
// pictures folder (made when missing) under its figure's name. A name that
// would lead out of that folder (by its parts or by a link), a file of that
// name that holds something else, and an entry the package lacks or cannot
// give are not written, and are said.
DocxPictureExtraction extractDocxPictures(const std::filesystem::path& document,
                                          const std::vector<DocxPicture>& pictures,
                                          const std::filesystem::path& editionFolder);

} // namespace vellumry
