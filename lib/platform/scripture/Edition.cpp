#include "platform/scripture/Edition.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/Log.h"
#include "scripture/library/ALSBook.h"
#include "scripture/library/ALSFactoryCommon.h"
#include "scripture/parser/config/ALSConfigParser.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/parser/sfm/SfmLines.h"

namespace vellumry {

namespace {
// The library's type until the app definition says which kind it is.
constexpr std::string_view kUnknownAppType = "";
} // namespace

Edition::Edition(std::filesystem::path assetsFolder)
    : mAssetsFolder(std::move(assetsFolder)), mLibrary(kUnknownAppType) {
    mFileManager.setAssetsPath(mAssetsFolder.string());
    mFileManager.setAppDefinition(&mLibrary);
}

Edition::OpenResult Edition::open(const std::filesystem::path& assetsFolder) {
    std::error_code error;
    if (!std::filesystem::is_directory(assetsFolder, error)) {
        return {nullptr, "There is no edition folder at " + assetsFolder.string() + "."};
    }
    std::unique_ptr<Edition> edition(new Edition(std::filesystem::absolute(assetsFolder, error)));
    const AICFileManagerIOS& files = edition->mFileManager;

    const std::string configName =
        ALSFactoryCommon::getConfigFilename(files.getFilenamesFromAssets("").value_or(std::vector<std::string>{}));
    if (configName.empty()) {
        return {nullptr, "The edition at " + assetsFolder.string() + " has no Config.xml."};
    }
    const std::optional<std::string> config = files.loadAssetsFileToStringBuilder(configName);
    if (!config || ALCStringUtils::isBlank(*config)) {
        return {nullptr, "The Config.xml of the edition at " + assetsFolder.string() + " cannot be read."};
    }
    std::string readError;
    if (!ALSConfigParser::readAppDefinition(edition->mLibrary, *config, &readError)) {
        return {nullptr, configName + " is malformed: " + readError + "."};
    }

    ALSFactoryCommon::setMappings(edition->mLibrary);
    const ALSLoadContentsResult contents = ALSFactoryCommon::loadContentsFromAssetsFile(files, edition->mLibrary);
    if (!contents.getSuccess() && contents.getErrorMessage()) {
        // The application starts without its contents menu; so do we.
        log::write("Warning: " + *contents.getErrorMessage());
    }
    edition->mFileManager.loadAbout();
    return {std::move(edition), {}};
}

std::optional<std::vector<std::string>> Edition::readBookLines(const ALSBook& book, Result* result) const {
    const std::string& name = book.getFilename();
    Result read = Result::failed(name, "the book " + book.getBookId() + " names no file");
    const std::optional<std::string> text =
        ALCStringUtils::isBlank(name) ? std::nullopt : mFileManager.loadTextFromPlainOrCompressedFile(name, read);
    if (result != nullptr) {
        *result = std::move(read);
    }
    if (!text) {
        return std::nullopt;
    }
    return splitSfmLines(*text);
}

bool Edition::loadBook(ALSBook& book) {
    const std::optional<std::vector<std::string>> lines = readBookLines(book);
    if (!lines) {
        return false;
    }
    ALSSfmParser(mLibrary).loadBookFromStringList(*lines, book);
    return true;
}

} // namespace vellumry
