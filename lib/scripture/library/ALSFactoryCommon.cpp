#include "scripture/library/ALSFactoryCommon.h"

#include "common/ALCFileManagerCommon.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/Log.h"
#include "scripture/config/AppTypeReader.h"
#include "scripture/contents/ALSContents.h"
#include "scripture/contents/ALSContentsParser.h"
#include "scripture/library/ALSAppLibrary.h"
#include "scripture/parser/sfm/ALSSfmParser.h"
#include "scripture/writer/ALSDisplayWriter.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>

namespace {

constexpr std::string_view kConfigFilename = "Config.xml";
constexpr std::string_view kContentsFailure = "Could not process contents file: ";
constexpr std::string_view kBookFileMissing = "Book file not found: ";

} // namespace

std::string ALSFactoryCommon::getConfigFilename(const std::vector<std::string>& names) {
    const bool found = std::find(names.begin(), names.end(), kConfigFilename) != names.end();
    return found ? std::string(kConfigFilename) : std::string();
}

void ALSFactoryCommon::initLibraryForAppDefinition(ALSAppLibrary& library, std::string_view appDefinition) {
    library.init(vellumry::readAppType(appDefinition).value_or(""));
}

void ALSFactoryCommon::setMappings(ALSAppLibrary& library) {
    library.installInterfaceStrings();
}

ALSBook* ALSFactoryCommon::getBookToShowFirst(ALSAppLibrary& library, std::string_view bookId) {
    ALSBookCollection* collection = library.getCurrentBookCollection();
    if (collection != nullptr && ALCStringUtils::isNotBlank(bookId)) {
        if (ALSBook* book = collection->getBook(bookId)) {
            return book;
        }
    }
    const std::optional<std::string> startBookId = library.getConfig().getStartBookId();
    if (collection != nullptr && ALCStringUtils::isNotBlank(startBookId)) {
        if (ALSBook* book = collection->getBook(*startBookId)) {
            return book;
        }
    }
    return library.getFirstBook();
}

bool ALSFactoryCommon::loadBookFromExternalFile(std::string_view path, ALSBook& book, ALSAppLibrary& library) {
    // Without this test a missing file would read as no lines and empty the
    // book, yet count as loaded.
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(path), error)) {
        vellumry::log::write(std::string(kBookFileMissing) + std::string(path));
        return false;
    }
    const std::vector<std::string> lines = ALCFileManagerCommon::loadExternalFileToStringList(path);
    ALSSfmParser(library).loadBookFromStringList(lines, book);
    return true;
}

ALSLoadContentsResult ALSFactoryCommon::loadContentsFromAssetsFile(const ALCFileManagerCommon& fileManager,
                                                                   ALSAppLibrary& library) {
    ALSContents& contents = library.getContents();
    const std::string filename = contents.getFilename();
    if (ALCStringUtils::isBlank(filename)) {
        return {true, std::nullopt};
    }
    std::optional<std::string> text = library.isDataCompressed() ? fileManager.loadStringFromCompressedFile(filename)
                                                                 : fileManager.loadAssetsFileToStringBuilder(filename);
    if (ALCStringUtils::isBlank(text)) {
        return {false, std::nullopt};
    }

    ALSContentsParser parser;
    parser.setContents(&contents);
    parser.setInputStream(std::make_unique<std::istringstream>(std::move(*text)));
    if (parser.parse()) {
        return {true, std::nullopt};
    }
    // A file that is not a well-formed contents file is a failure, so that
    // the caller does not offer a menu read only in part as if it were whole.
    std::string message = std::string(kContentsFailure) + filename;
    if (const std::optional<std::string>& reason = parser.getErrorMessage()) {
        message += ": " + *reason;
    }
    vellumry::log::write(message);
    return {false, message};
}

void ALSFactoryCommon::parseGlossary(ALSBookCollection* collection, ALSBook* book, ALSDisplayWriter* displayWriter) {
    if (displayWriter != nullptr) {
        displayWriter->parseGlossary(collection, book);
    }
}
