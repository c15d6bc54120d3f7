#include "builder/docx/DocxImporter.h"

#include "builder/docx/ALSDocxNumberingParser.h"
#include "builder/docx/ALSDocxParser.h"
#include "builder/docx/ALSDocxPropsParser.h"
#include "builder/docx/ALSDocxRelsParser.h"
#include "builder/docx/ALSDocxStylesParser.h"
#include "builder/zip/ZipReader.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/ContainedName.h"
#include "scripture/library/ALSElements.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace vellumry {

namespace {

constexpr std::string_view kDefaultMainPart = "word/document.xml";

std::string folderOf(std::string_view partName) {
    const std::size_t slash = partName.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(partName.substr(0, slash + 1));
}

std::string relsNameOf(std::string_view partName) {
    const std::size_t slash = partName.rfind('/');
    const std::string_view file = slash == std::string_view::npos ? partName : partName.substr(slash + 1);
    return folderOf(partName) + "_rels/" + std::string(file) + ".rels";
}

// Reads a part with a parser when the package has it; a missing part is
// not an error (the model stays empty). The part streams from the package
// into the parser, so only the parser's model grows with its size.
template <typename Parser>
std::optional<std::string> readPart(ZipReader& zip, const std::optional<std::string>& name, Parser& parser,
                                    std::function<void(std::uint64_t)> progress = {}) {
    if (!name || !zip.hasEntry(*name)) {
        return std::nullopt;
    }
    const std::string tooLarge = *name + " is larger than the " +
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
    const ZipReader::EntryStream& entry = *stream;
    parser.setInputStream(std::move(stream));
    const bool parsed = parser.parse();
    if (entry.exceededLimit()) {
        return tooLarge;
    }
    if (entry.failed()) {
        return *name + ": the part is damaged (it holds more than it declares, or its data is broken)";
    }
    if (!parsed) {
        return *name + ": " + parser.getErrorMessage().value_or("cannot be read");
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> DocxImporter::resolvePartName(std::string_view sourceFolder, std::string_view target) {
    std::string path = !target.empty() && target.front() == '/' ? std::string(target.substr(1))
                                                                 : std::string(sourceFolder) + std::string(target);
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos) {
            slash = path.size();
        }
        const std::string segment = path.substr(start, slash - start);
        if (segment == "..") {
            if (segments.empty()) {
                return std::nullopt;
            }
            segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = slash + 1;
    }
    std::string name;
    for (const std::string& segment : segments) {
        name += (name.empty() ? "" : "/") + segment;
    }
    return isContainedName(name) ? std::optional<std::string>(name) : std::nullopt;
}

std::function<void(std::uint64_t)> DocxImporter::progressOf(const ZipReader& zip, const std::string& part) const {
    const std::uint64_t size = zip.getDeclaredSize(part).value_or(0);
    if (!mProgress || size < PROGRESS_FROM_SIZE) {
        return {};
    }
    // The declared size may be wrong: the tenths stop at 100%.
    return [this, size, told = std::uint64_t{0}](std::uint64_t read) mutable {
        const std::uint64_t tenths = std::min<std::uint64_t>(read * 10 / size, 10);
        for (; told < tenths; ++told) {
            mProgress("Read " + std::to_string((told + 1) * 10) + "% of the document");
        }
    };
}

bool DocxImporter::fail(std::string message) {
    mErrorMessage = std::move(message);
    return false;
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
    if (const ALCDocxRelationship* office = mPackageRels.getInternalOfKind("officeDocument")) {
        if (auto resolved = resolvePartName("", *office->getTarget())) {
            mainPart = *resolved;
        }
    }
    if (!zip.hasEntry(mainPart)) {
        return fail(where + "no main document part");
    }

    ALSDocxRelsParser documentRelsParser;
    documentRelsParser.setData(&mDocumentRels);
    if (auto error = readPart(zip, relsNameOf(mainPart), documentRelsParser)) {
        return fail(where + *error);
    }
    const std::string mainFolder = folderOf(mainPart);
    const auto partOfKind = [&](const ALCDocxRelationships& rels, std::string_view folder, std::string_view kind) {
        const ALCDocxRelationship* relationship = rels.getInternalOfKind(kind);
        return relationship != nullptr ? resolvePartName(folder, *relationship->getTarget()) : std::nullopt;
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
    if (auto error = readPart(zip, partOfKind(mDocumentRels, mainFolder, "styles"), stylesParser)) {
        return fail(where + *error);
    }
    if (auto error = readPart(zip, partOfKind(mDocumentRels, mainFolder, "numbering"), numberingParser)) {
        return fail(where + *error);
    }

    const auto configure = [&](ALSDocxParser& parser) {
        parser.setMarkers(markers);
        parser.setFootnotes(&mFootnotes);
        parser.setNumbering(&mNumbering);
        parser.setRelationships(&mDocumentRels);
        parser.setStyles(&mStyles);
    };
    // Chapters that the footnotes part would start go nowhere.
    ALSElements footnoteChapters;
    ALSDocxParser footnotesParser;
    configure(footnotesParser);
    footnotesParser.setData(&footnoteChapters);
    footnotesParser.setBookType(ALSBookType::DEFAULT);
    if (auto error = readPart(zip, partOfKind(mDocumentRels, mainFolder, "footnotes"), footnotesParser)) {
        return fail(where + *error);
    }

    ALSDocxParser documentParser;
    configure(documentParser);
    documentParser.setData(&elements);
    documentParser.setBookType(bookType);
    const std::optional<std::string> error = readPart(zip, mainPart, documentParser, progressOf(zip, mainPart));
    mResults.usedCharStyles = documentParser.getUsedCharStyles();
    mResults.usedParaStyles = documentParser.getUsedParaStyles();
    mResults.imageTransforms = documentParser.getImageTransforms();
    mResults.bookType = documentParser.getBookType();
    mResults.hasVideo = documentParser.hasVideo();
    mResults.imageTargets = documentParser.getImageTargets();
    mPictures.clear();
    for (const std::string& target : mResults.imageTargets) {
        const std::string filename = ALCStringUtils::filenameWithoutPath(target);
        const std::optional<std::string> part = resolvePartName(mainFolder, target);
        const bool known = std::any_of(mPictures.begin(), mPictures.end(), [&](const DocxPicture& picture) {
            return picture.partName == part.value_or("") && picture.filename == filename;
        });
        if (!known) {
            mPictures.push_back({part.value_or(""), filename});
        }
    }
    return error ? fail(where + *error) : true;
}

} // namespace vellumry
