#pragma once

#include "builder/docx/ALCDocxNumberingDefinitions.h"
#include "builder/docx/ALCDocxProps.h"
#include "builder/docx/ALCDocxRelationships.h"
#include "builder/docx/ALCDocxStyles.h"
#include "builder/docx/ALSDocxFootnotes.h"
#include "builder/docx/ALSDocxReadResults.h"
#include "builder/docx/DocxPictureNames.h"
#include "builder/docx/DocxPictures.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ALSDocxParser;
class ALSElements;
class ALSMarkers;

namespace vellumry {

class ZipReader;

// Imports a book written in a word processor (a DOCX file) as SFM elements:
// finds the main document and its styles, numbering, footnotes and endnotes
// through the package's relationships (internal targets only; an external
// target is never opened), reads them, then the footnotes, the endnotes and
// the main document, each part's pictures and links through its own
// relationships.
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

    // The folder the pictures will be extracted into: a picture is not given
    // the name of a file there that holds another picture.
    void setPicturesFolder(std::filesystem::path folder) { mPicturesFolder = std::move(folder); }
    // The pictures the figures of the book name (in its main document and
    // its notes), each once, with the name its figures give it.
    const std::vector<DocxPicture>& getPictures() const { return mPictures; }
    // One sentence for each figure that shows nothing as its relationship is missing.
    const std::vector<std::string>& getMissingPictures() const { return mMissingPictures; }
    // Sentences on what the reading took otherwise than the package lays
    // it out, which lost nothing.
    const std::vector<std::string>& getNotes() const { return mNotes; }
    // One sentence for each thing of the document that could not be
    // imported (an equation, a chart), saying where it stood.
    const std::vector<std::string>& getLeftOut() const { return mLeftOut; }

private:
    bool fail(std::string message);
    // Gives the parser of one part the document's model, the part's name and
    // relationships, and the pictures of the whole document.
    void configure(ALSDocxParser& parser, const ALSMarkers* markers, const std::string& partName,
                   const ALCDocxRelationships& relationships, DocxPictureNames& pictures);
    // Reads a footnotes or endnotes part with its own relationships into the
    // notes; the reason when it cannot be read.
    std::optional<std::string> readNotes(ZipReader& zip, const std::string& notesPart,
                                         ALCDocxRelationships& relationships, const std::string& mainPart,
                                         const ALSMarkers* markers, DocxPictureNames& pictures);
    // Tells mProgress the tenths of a long part as its bytes are read.
    std::function<void(std::uint64_t)> progressOf(const ZipReader& zip, const std::string& part) const;

    std::function<void(std::string_view)> mProgress;
    std::string mErrorMessage;
    ALCDocxProps mProps;
    ALCDocxStyles mStyles;
    ALCDocxNumberingDefinitions mNumbering;
    ALCDocxRelationships mPackageRels;
    ALCDocxRelationships mDocumentRels;
    ALCDocxRelationships mFootnoteRels;
    ALCDocxRelationships mEndnoteRels;
    ALSDocxFootnotes mFootnotes;
    ALSDocxFootnotes mEndnotes;
    ALSDocxReadResults mResults;
    std::optional<std::filesystem::path> mPicturesFolder;
    std::vector<DocxPicture> mPictures;
    std::vector<std::string> mMissingPictures;
    std::vector<std::string> mNotes;
    std::vector<std::string> mLeftOut;
};

} // namespace vellumry
