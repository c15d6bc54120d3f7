#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellumry {

// A picture of a document that a figure of the imported book names.
struct DocxPicture {
    // Why the name its figures give it is not its own.
    enum class Renamed { NO, TAKEN_IN_DOCUMENT, TAKEN_IN_FOLDER };

    // The package entry that holds it ("word/media/image1.png"); empty when
    // the package holds none (its target leads out of the package, or names
    // an entry that is not there).
    std::string partName;
    // A linked picture's address (an external target), never fetched; empty
    // for a picture of the package.
    std::string address;
    // Its own name: the last segment of its part name or address.
    std::string documentName;
    // The name its figures give it: its own name, made plain and unique.
    std::string filename;
    Renamed renamed = Renamed::NO;
};

// What extracting a document's pictures did.
struct DocxPictureExtraction {
    // The files written, or found there already with the same bytes.
    std::vector<std::string> extracted;
    // One sentence for each picture that was not extracted, naming it and
    // saying why.
    std::vector<std::string> notExtracted;
    // One sentence for each picture extracted that pages do not show.
    std::vector<std::string> notShown;
    // One sentence for each picture extracted under another name than its own.
    std::vector<std::string> renamed;
};

// The folder of an edition that its pictures go into.
inline constexpr std::string_view kEditionPicturesFolder = "illustrations";

// What kind of picture no page shows the name is ("an EMF picture"); empty
// for a kind pages show.
std::string docxPictureKindNotShown(std::string_view filename);

// Writes each picture of the document at `document` into the edition's
// pictures folder (made when missing) under its figures' name. A name that
// would lead out of that folder (by its parts or by a link), a file of that
// name that holds something else, an entry the package lacks or cannot
// give, and a linked picture (which is never fetched) are not written, and
// are said.
DocxPictureExtraction extractDocxPictures(const std::filesystem::path& document,
                                          const std::vector<DocxPicture>& pictures,
                                          const std::filesystem::path& editionFolder);

} // namespace vellumry
