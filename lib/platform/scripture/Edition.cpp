#include "platform/scripture/Edition.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Log.h"
#include "platform/scripture/InterfaceStringFallbacks.h"
#include "scripture/config/AppTypeReader.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSFactoryCommon.h"
#include "scripture/parser/config/ALSConfigParser.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLines.h"

namespace vellumry {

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

    const std::string configName =
        ALSFactoryCommon::getConfigFilename(files.getFilenamesFromAssets("").value_or(std::vector<std::string>{}));
    if (configName.empty()) {
        return Result::failed((folder / "Config.xml").string(), "the file is missing");
    }
    const std::string configPath = (folder / configName).string();
    const std::optional<std::string> config = files.loadAssetsFileToStringBuilder(configName);
    if (!config || ALCStringUtils::isBlank(*config)) {
        return Result::failed(configPath, config ? "the file is empty" : "the file cannot be read");
    }
    std::unique_ptr<Edition> edition(new Edition(folder, readAppType(*config).value_or("")));
    std::string readError;
    if (!ALSConfigParser::readIntoFreshLibrary(edition->mLibrary, *config, &readError)) {
        return Result::failed(configPath, "the file is damaged: " + readError);
    }

    addInterfaceStringFallbacks(edition->mLibrary.getConfig().getTranslationMappings());
    ALSFactoryCommon::setMappings(edition->mLibrary);
    const ALSLoadContentsResult contents =
        ALSFactoryCommon::loadContentsFromAssetsFile(edition->mFileManager, edition->mLibrary);
    if (!contents.getSuccess() && contents.getErrorMessage()) {
        // The application starts without its contents menu; so do we.
        log::write("Warning: " + *contents.getErrorMessage());
    }
    edition->mFileManager.loadAbout();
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
    Expected<std::string> bytes = mFileManager.loadBytesFromPlainOrCompressedFile(fileName);
    if (!bytes) {
        return std::move(bytes).error();
    }
    return SfmText(std::move(bytes).value());
}

bool Edition::loadBook(ALSBook& book) {
    const Expected<SfmText> text = readBookText(book);
    if (!text) {
        return false;
    }
    ALSSfmParser(mLibrary).loadBookFromText(*text, book);
    return true;
}

} // namespace vellumry
