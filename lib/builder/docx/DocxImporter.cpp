/*
 * Imports a DOCX package in dependency order: package relationships lead to the main part, the
 * main part's relationships lead to properties, styles, numbering and notes, and the main document
 * is read last. Every XML part goes through readPart, which returns nothing on success and a
 * reason on failure; importBook puts the package's path before that reason and passes it to fail.
 * The parsers fill models held as members, so what the notes leave there is in place when the main
 * document's parser gets the same models through configure. A DocxPictureNames and the open
 * ZipReader are shared by all the content parsers.
 */
#include "builder/docx/DocxImporter.h"

#include "builder/docx/ALSDocxNumberingParser.h"
#include "builder/docx/ALSDocxParser.h"
#include "builder/docx/ALSDocxPropsParser.h"
#include "builder/docx/ALSDocxRelsParser.h"
#include "builder/docx/ALSDocxStylesParser.h"
#include "builder/docx/DocxPartNames.h"
#include "builder/zip/ZipReader.h"
#include "common/utils/TextHelpers.h"
#include "scripture/library/ALSElements.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace vellumry {

namespace {

constexpr std::string_view kDefaultMainPart = "word/document.xml";

// Reads a part with a parser when the package has it; a missing part is
// not an error (the model stays empty). The part streams from the package
// into the parser, so only the parser's model grows with its size.
template <typename Parser>
std::optional<std::string> readPart(ZipReader& zip, const std::optional<std::string>& name, Parser& parser,
                                    std::function<void(std::uint64_t)> progress = {}) {
    // An absent name and a name without an entry both count as success, so a caller that needs a
    // part has to check for it before the call.
    if (!name || !zip.hasEntry(*name)) {
        return std::nullopt;
    }
    // Names from the package are quoted on one line.
    const std::string shownName = text::controlsEscaped(*name);
    const std::string tooLarge = shownName + " is larger than the " +
                                 std::to_string(ZipReader::MAX_ENTRY_SIZE / (1024U * 1024U)) + " MB a part may have";
    // A part that says it is too large is not inflated at all.
    if (zip.getDeclaredSize(*name).value_or(0) > ZipReader::MAX_ENTRY_SIZE) {
        return tooLarge;
    }
    std::unique_ptr<ZipReader::EntryStream> stream = zip.openStream(*name);
    if (!stream) {
        return zip.getErrorMessage();
    }
    stream->setProgress(std::move(progress));
    // The move below hands over the pointer and not the object, so this reference stays usable as
    // long as the parser keeps its stream; the checks after parse() depend on that.
    const ZipReader::EntryStream& entry = *stream;
    parser.setInputStream(std::move(stream));
    const bool parsed = parser.parse();
    // The stream's own state is asked before the parser's result: input that was cut short can
    // also make the parser fail, and its message would then hide the real cause.
    if (entry.exceededLimit()) {
        return tooLarge;
    }
    if (entry.failed()) {
        return shownName + ": the part is damaged (it holds more than it declares, or its data is broken)";
    }
    if (!parsed) {
        return shownName + ": " + parser.getErrorMessage().value_or("cannot be read");
    }
    return std::nullopt;
}

} // namespace

std::function<void(std::uint64_t)> DocxImporter::progressOf(const ZipReader& zip, const std::string& part) const {
    // An undeclared size counts as 0 and so falls under PROGRESS_FROM_SIZE, which also keeps the
    // division below from ever having a zero divisor.
    const std::uint64_t size = zip.getDeclaredSize(part).value_or(0);
    if (!mProgress || size < PROGRESS_FROM_SIZE) {
        return {};
    }
    // The declared size may be wrong: the tenths stop at 100%.
    return [this, size, told = std::uint64_t{0}](std::uint64_t read) mutable {
        // With 5,000,000 bytes declared and 1,200,000 read this gives 2, so a first call that late
        // tells 10% and 20% in turn. The count told lives in the closure, so no tenth is told
        // twice.
        const std::uint64_t tenths = std::min<std::uint64_t>(read * 10 / size, 10);
        for (; told < tenths; ++told) {
            mProgress("Read " + std::to_string((told + 1) * 10) + "% of the document");
        }
    };
}

// The result is false in every case, so that a caller can record the reason and leave in one
// statement.
bool DocxImporter::fail(std::string message) {
    mErrorMessage = std::move(message);
    return false;
}

void DocxImporter::configure(ALSDocxParser& parser, const ALSMarkers* markers, const std::string& partName,
                             const ALCDocxRelationships& relationships, DocxPictureNames& pictures) {
    // Models, relationships and pictures go in by address, so they have to outlive the parser's
    // run. The target elements and the book type differ between notes and main document, and each
    // caller sets them itself.
    parser.setMarkers(markers);
    parser.setFootnotes(&mFootnotes);
    parser.setEndnotes(&mEndnotes);
    parser.setNumbering(&mNumbering);
    parser.setRelationships(&relationships);
    parser.setStyles(&mStyles);
    parser.setPartName(partName);
    parser.setPictures(&pictures);
}

std::optional<std::string> DocxImporter::readNotes(ZipReader& zip, const std::string& notesPart,
                                                   ALCDocxRelationships& relationships, const std::string& mainPart,
                                                   const ALSMarkers* markers, DocxPictureNames& pictures) {
    ALSDocxRelsParser relsParser;
    relsParser.setData(&relationships);
    // The relationships come first because the notes parser looks up pictures and links in them. A
    // notes part without a relationships part is fine and leaves them empty.
    if (auto error = readPart(zip, docxRelationshipsOf(notesPart), relsParser)) {
        return error;
    }
    // Chapters that a note part would start go nowhere.
    ALSElements noteChapters;
    ALSDocxParser parser;
    configure(parser, markers, notesPart, relationships, pictures);
    parser.setMainPart(mainPart, &mDocumentRels);
    parser.setData(&noteChapters);
    // Finding out the book type, which UNDEFINED asks for, is left to the main document; its
    // parser alone supplies mResults.bookType.
    parser.setBookType(ALSBookType::DEFAULT);
    // The error is held back until the end, so that things left out and image transforms gathered
    // before a failure are still recorded.
    std::optional<std::string> error = readPart(zip, notesPart, parser);
    mLeftOut.insert(mLeftOut.end(), parser.getLeftOut().begin(), parser.getLeftOut().end());
    mResults.imageTransforms.insert(mResults.imageTransforms.end(), parser.getImageTransforms().begin(),
                                    parser.getImageTransforms().end());
    if (const std::set<std::string>& borrowed = parser.getBorrowedRelationships(); !borrowed.empty()) {
        std::string ids;
        // The set gives each id once and in sorted order, for example "rId3, rId7".
        for (const std::string& id : borrowed) {
            ids += (ids.empty() ? "" : ", ") + id;
        }
        mNotes.push_back(text::controlsEscaped(notesPart + " names pictures or links by relationships that only " +
                                               docxRelationshipsOf(mainPart) + " holds (" + ids +
                                               "), and those were taken."));
    }
    return error;
}

bool DocxImporter::importBook(const std::filesystem::path& path, ALSElements& elements, const ALSMarkers* markers,
                              ALSBookType bookType) {
    ZipReader zip;
    if (!zip.open(path)) {
        return fail(zip.getErrorMessage());
    }
    const std::string where = path.string() + ": ";

    ALSDocxRelsParser packageRelsParser;
    packageRelsParser.setData(&mPackageRels);
    if (auto error = readPart(zip, std::string("_rels/.rels"), packageRelsParser)) {
        return fail(where + *error);
    }
    std::string mainPart(kDefaultMainPart);
    // The default name stays in force both when there is no such internal relationship and when
    // its target has no entry in the package.
    if (const ALCDocxRelationship* office = mPackageRels.getInternalOfKind("officeDocument")) {
        if (auto entry = findDocxPartEntry(zip, "", *office->getTarget())) {
            mainPart = *entry;
        }
    }
    // readPart would pass over a missing main part without an error, and the import would succeed
    // with an empty book.
    if (!zip.hasEntry(mainPart)) {
        return fail(where + "no main document part");
    }

    ALSDocxRelsParser documentRelsParser;
    documentRelsParser.setData(&mDocumentRels);
    if (auto error = readPart(zip, docxRelationshipsOf(mainPart), documentRelsParser)) {
        return fail(where + *error);
    }
    // Targets are taken from the folder of the part that owns the relationship: "styles.xml" of
    // "word/document.xml" becomes "word/styles.xml". No relationship or no entry gives none, which
    // readPart accepts, so all these parts are optional.
    const auto partOfKind = [&](const ALCDocxRelationships& rels, std::string_view sourcePart, std::string_view kind) {
        const ALCDocxRelationship* relationship = rels.getInternalOfKind(kind);
        return relationship != nullptr ? findDocxPartEntry(zip, docxFolderOf(sourcePart), *relationship->getTarget())
                                       : std::nullopt;
    };

    ALSDocxPropsParser propsParser;
    propsParser.setData(&mProps);
    ALSDocxStylesParser stylesParser;
    stylesParser.setData(&mStyles);
    ALSDocxNumberingParser numberingParser;
    numberingParser.setData(&mNumbering);
    if (auto error = readPart(zip, partOfKind(mPackageRels, "", "core-properties"), propsParser)) {
        return fail(where + *error);
    }
    if (auto error = readPart(zip, partOfKind(mDocumentRels, mainPart, "styles"), stylesParser)) {
        return fail(where + *error);
    }
    if (auto error = readPart(zip, partOfKind(mDocumentRels, mainPart, "numbering"), numberingParser)) {
        return fail(where + *error);
    }

    // One object names the pictures of notes and main document alike, so a picture used in both
    // keeps one name, and two different pictures do not end up with the same one.
    DocxPictureNames pictures;
    pictures.setPackage(&zip);
    if (mPicturesFolder) {
        pictures.setFolder(*mPicturesFolder);
    }
    // The names live in a local object, so they are copied to the members on the failing paths
    // too, once the reading of content has begun.
    const auto keepPictures = [&] {
        mPictures = pictures.getPictures();
        mMissingPictures = pictures.getMissing();
    };
    // Each notes part has relationships of its own, as an id such as "rId1" may mean something
    // else in each part.
    for (const auto& [kind, relationships] :
         {std::pair<std::string_view, ALCDocxRelationships*>{"footnotes", &mFootnoteRels},
          std::pair<std::string_view, ALCDocxRelationships*>{"endnotes", &mEndnoteRels}}) {
        if (const std::optional<std::string> notesPart = partOfKind(mDocumentRels, mainPart, kind)) {
            if (auto error = readNotes(zip, *notesPart, *relationships, mainPart, markers, pictures)) {
                keepPictures();
                return fail(where + *error);
            }
        }
    }

    ALSDocxParser documentParser;
    configure(documentParser, markers, mainPart, mDocumentRels, pictures);
    documentParser.setData(&elements);
    documentParser.setBookType(bookType);
    const std::optional<std::string> error = readPart(zip, mainPart, documentParser, progressOf(zip, mainPart));
    // Results are collected before the error is looked at, so a document that fails halfway still
    // reports what was read up to there.
    mResults.usedCharStyles = documentParser.getUsedCharStyles();
    mResults.usedParaStyles = documentParser.getUsedParaStyles();
    mResults.imageTransforms.insert(mResults.imageTransforms.end(), documentParser.getImageTransforms().begin(),
                                    documentParser.getImageTransforms().end());
    mResults.bookType = documentParser.getBookType();
    mResults.hasVideo = documentParser.hasVideo();
    mLeftOut.insert(mLeftOut.end(), documentParser.getLeftOut().begin(), documentParser.getLeftOut().end());
    keepPictures();
    return error ? fail(where + *error) : true;
}

} // namespace vellumry
