#pragma once

#include "builder/docx/ALCDocxNumberingDefinitions.h"
#include "builder/docx/ALCDocxProps.h"
#include "builder/docx/ALCDocxRelationships.h"
#include "builder/docx/ALCDocxStyles.h"
#include "builder/docx/ALSDocxFootnotes.h"
#include "builder/docx/ALSDocxReadResults.h"
#include "builder/docx/DocxPictures.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ALSElements;
class ALSMarkers;

namespace vellumry {

class ZipReader;

// Imports a book written in a word processor (a DOCX file) as SFM elements:
// finds the main document and its styles, numbering, footnotes and
// relationships through the package's relationships (internal targets only;
// an external target is never opened), reads them, then the footnotes and
// the main document.
class DocxImporter {
public:
    // Appends the book's elements to `elements`. `markers` may be null (no
    // style-name matching). `bookType` UNDEFINED lets the importer decide
    // whether the book is a picture story. False, with the reason in
    // getErrorMessage, when the package or one of its parts cannot be read;
    // elements read before the failure stay.
    bool importBook(const std::filesystem::path& path, ALSElements& elements, const ALSMarkers* markers,
                    ALSBookType bookType = ALSBookType::UNDEFINED);

    // Sentences on how far the reading of a long document has come ("Read
    // 40% of the document."), one per tenth of its main part, for parts of
    // PROGRESS_FROM_SIZE bytes or more.
    void setProgress(std::function<void(std::string_view)> progress) { mProgress = std::move(progress); }
    static constexpr std::uint64_t PROGRESS_FROM_SIZE = 4U * 1024U * 1024U;

    const std::string& getErrorMessage() const { return mErrorMessage; }
    const ALCDocxProps& getProps() const { return mProps; }
    const ALCDocxStyles& getStyles() const { return mStyles; }
    const ALSDocxReadResults& getResults() const { return mResults; }
    // The pictures the figures of the book name, each once, with the
    // package entry that holds it (empty when the target leads out of the
    // package or is no entry of it).
    const std::vector<DocxPicture>& getPictures() const { return mPictures; }

    // The package entry that a relationship target of the part in `sourceFolder`
    // ("word/", or "" for the package root) names; none when it leads out of
    // the package.
    static std::optional<std::string> resolvePartName(std::string_view sourceFolder, std::string_view target);

private:
    bool fail(std::string message);
    // Tells mProgress the tenths of a long part as its bytes are read.
    std::function<void(std::uint64_t)> progressOf(const ZipReader& zip, const std::string& part) const;

    std::function<void(std::string_view)> mProgress;
    std::string mErrorMessage;
    ALCDocxProps mProps;
    ALCDocxStyles mStyles;
    ALCDocxNumberingDefinitions mNumbering;
    ALCDocxRelationships mPackageRels;
    ALCDocxRelationships mDocumentRels;
    ALSDocxFootnotes mFootnotes;
    ALSDocxReadResults mResults;
    std::vector<DocxPicture> mPictures;
};

} // namespace vellumry
