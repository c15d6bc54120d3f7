#pragma once

#include "builder/epub/ALCEpubMediaType.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace vellumry {

// A file of the edition that the e-book's style sheet names, carried into
// the book beside the sheet.
struct StyleSheetFile {
    // Its path in the book from the sheet's folder: the edition's path from
    // its own folder ("fonts/Charis.ttf"), or a portable name given to it
    // ("style-file-1.ttf") when that path is not one.
    std::string name;
    std::filesystem::path source;
    ALCEpubMediaType type;
};

struct EpubStyleSheet {
    std::string css;
    std::vector<StyleSheetFile> files;
    // A sentence for each file the sheet named that the book cannot carry.
    std::vector<std::string> leftOut;
};

// The e-book's style sheet, made from the pages' style sheet so that it names
// only files the book holds: a book that names a file it lacks is invalid.
// The pages name their fonts and pictures from the edition's folder, and the
// sheet stands in the book's folder, so a "url()" names the same path in
// both. Each file so named is carried when it is a PNG or JPEG picture or a
// TrueType, OpenType, WOFF or WOFF2 font that `editionFile` finds in the edition, or
// one of `held` (paths from the sheet's folder of files the book holds anyway);
// its "url()" is written as a valid address of its name in the book. A declaration that names any
// other file (an image-set(), an "@import", a file the edition lacks, a
// kind of file the book cannot declare) goes, and a font face whose source
// goes goes whole.
EpubStyleSheet epubStyleSheet(std::string_view css, const std::unordered_set<std::string>& held,
                              const std::function<std::optional<std::filesystem::path>(std::string_view)>& editionFile);

} // namespace vellumry
