#include "platform/scripture/Edition.h"

#include "common/config/font/ALCFonts.h"
#include "common/config/font/FontExtents.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/ContainedName.h"
#include "common/utils/Log.h"
#include "common/utils/RegularFile.h"
#include "common/utils/TextCompare.h"
#include "common/writer/AssetAddresses.h"
#include "platform/scripture/InterfaceStringFallbacks.h"
#include "scripture/config/AppTypeReader.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSFactoryCommon.h"
#include "scripture/parser/config/ALSConfigParser.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLines.h"

#include <map>
#include <optional>
#include <string>

namespace vellumry {

namespace {

// Why no page may load the font's file, as FreeType measures it; empty when
// a page may, and when there is no file by that name for a page to load.
// Each file is measured once, however many fonts name it.
std::string fontFileRefusal(const std::filesystem::path& file) {
    const RegularFileRead read = readRegularFile(file);
    if (read.outcome == RegularFileRead::Outcome::MISSING) {
        return {};
    }
    if (!read.isRead()) {
        return "its file cannot be read: " + read.reason;
    }
    const Expected<fonts::FontExtents> extents = fonts::fontExtents(read.bytes);
    if (!extents) {
        return extents.error().message;
    }
    return std::string(fonts::extentsRefusal(*extents));
}

// Fonts that FreeType cannot measure, or that draw far larger than text
// fonts, go with a warning naming each: no page loads them. Their files are
// found by the rule the page's engine and the e-book follow.
void refuseUnmeasuredFonts(ALCFonts& fonts, const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::string> refusals;
    std::vector<const ALCFont*> refused;
    for (const ALCFont& font : fonts) {
        const std::optional<std::string> name = html::assetFileName(font.getFilename());
        const std::optional<std::filesystem::path> file = name ? resolvedContainedPath(folder, *name) : std::nullopt;
        if (!file) {
            continue;
        }
        auto known = refusals.find(*file);
        if (known == refusals.end()) {
            known = refusals.emplace(*file, fontFileRefusal(*file)).first;
        }
        if (!known->second.empty()) {
            log::write("Warning: font " + font.getFamily() + " (" + font.getFilename() + ") refused, " + known->second);
            refused.push_back(&font);
        }
    }
    for (const ALCFont* font : refused) {
        fonts.remove(font);
    }
}

} // namespace

Edition::Edition(std::filesystem::path assetsFolder, std::string_view appType)
    : mAssetsFolder(std::move(assetsFolder)), mLibrary(appType) {
    mFileManager.setAssetsPath(mAssetsFolder.string());
    mFileManager.setAppDefinition(&mLibrary);
}

Expected<std::unique_ptr<Edition>> Edition::open(const std::filesystem::path& assetsFolder) {
    const std::filesystem::path folder = fullFolderPath(assetsFolder);
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
        return Result::failed(assetsFolder.string(), "there is no edition folder here");
    }
    // The app definition is read before the edition is made, so that its
    // library is made once, with the defaults of the declared kind.
    AICFileManagerIOS files;
    files.setAssetsPath(folder.string());

    const std::vector<std::string> names = files.getFilenamesFromAssets("").value_or(std::vector<std::string>{});
    const std::string configName = ALSFactoryCommon::getConfigFilename(names);
    if (configName.empty()) {
        // A file of that name but for case is the publisher's app definition,
        // which the application would not find: it is named, not passed over.
        for (const std::string& name : names) {
            if (equalsIgnoreCase(name, "Config.xml")) {
                return Result::failed((folder / name).string(),
                                      "an edition's app definition must be named Config.xml, as written here; "
                                      "rename this file so");
            }
        }
        // Only files are listed: something else may stand in its place, or
        // a link that leads nowhere.
        const OpenedFile there = openRegularFile(folder / "Config.xml");
        return Result::failed((folder / "Config.xml").string(),
                              there.isOpen() ? "the file is missing" : there.reason());
    }
    const std::string configPath = (folder / configName).string();
    const std::optional<std::string> config = files.loadAssetsFileToStringBuilder(configName);
    if (!config || ALCStringUtils::isBlank(*config)) {
        return Result::failed(configPath, config ? "the file is empty" : "the file cannot be read");
    }
    std::unique_ptr<Edition> edition(new Edition(folder, readAppType(*config).value_or("")));
    std::string readError;
    std::vector<Result> leftOut;
    if (!ALSConfigParser::readIntoFreshLibrary(edition->mLibrary, *config, &readError, &leftOut)) {
        return Result::failed(configPath, "the file is damaged: " + readError);
    }
    for (Result& problem : leftOut) {
        problem.file = configName;
        edition->mOpeningProblems.push_back(std::move(problem));
    }

    refuseUnmeasuredFonts(edition->mLibrary.getConfig().getFonts(), folder);
    addInterfaceStringFallbacks(edition->mLibrary.getConfig().getTranslationMappings());
    ALSFactoryCommon::setMappings(edition->mLibrary);
    const ALSLoadContentsResult contents =
        ALSFactoryCommon::loadContentsFromAssetsFile(edition->mFileManager, edition->mLibrary);
    if (!contents.getSuccess() && contents.getErrorMessage()) {
        // The application starts without its contents menu; so do we.
        log::write("Warning: " + *contents.getErrorMessage());
    }
    if (Result about = edition->mFileManager.loadAbout(); !about) {
        edition->mOpeningProblems.push_back(std::move(about));
    }
    return edition;
}

std::filesystem::path Edition::fullFolderPath(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return {};
    }
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(folder, error).lexically_normal();
    if (error) {
        return {};
    }
    return full.has_filename() ? full : full.parent_path();
}

Expected<std::vector<std::string>> Edition::readBookLines(const ALSBook& book) const {
    const std::string& name = book.getFilename();
    if (ALCStringUtils::isBlank(name)) {
        return Result::failed(name, "the book " + book.getBookId() + " names no file");
    }
    const Expected<std::string> text = mFileManager.loadTextFromPlainOrCompressedFile(name);
    if (!text) {
        return text.error();
    }
    return splitSfmLines(*text);
}

Expected<SfmText> Edition::readBookText(const ALSBook& book) const {
    const std::string& name = book.getFilename();
    if (ALCStringUtils::isBlank(name)) {
        return Result::failed(name, "the book " + book.getBookId() + " names no file");
    }
    return readBookFileText(name);
}

Expected<SfmText> Edition::readBookFileText(std::string_view fileName) const {
    // The bytes as stored: the split makes them well-formed in the same
    // pass that checks them.
    std::vector<Result> leftOut;
    Expected<std::string> bytes = mFileManager.loadBytesFromPlainOrCompressedFile(fileName, &leftOut);
    if (!bytes) {
        return std::move(bytes).error();
    }
    SfmText text(std::move(bytes).value());
    text.setLeftOutOfFile(std::move(leftOut));
    return text;
}

Result Edition::loadBook(ALSBook& book) {
    const Expected<SfmText> text = readBookText(book);
    if (!text) {
        return text.error();
    }
    for (const Result& leftOut : text->leftOutOfFile()) {
        log::write("Warning: " + leftOut.describe());
    }
    ALSSfmParser(mLibrary).loadBookFromText(*text, book);
    return {};
}

} // namespace vellumry
