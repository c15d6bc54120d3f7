#include "platform/common/AICFileManagerIOS.h"

#include "common/ALCAppDefinition.h"
#include "common/utils/ALCStringUtils.h"
#include "common/utils/AtomicFile.h"
#include "common/utils/ContainedName.h"
#include "common/utils/Gzip.h"
#include "common/utils/Log.h"
#include "common/utils/RegularFile.h"
#include "common/utils/Utf8.h"

#include <sstream>

namespace {

constexpr std::string_view kAssetsError = "Error on load of assets: ";
constexpr std::string_view kRefused = "Refused asset name outside the assets folder: ";
constexpr std::string_view kIllustrationsFolder = "illustrations";
constexpr std::string_view kNotOpened = "the file is missing or cannot be read";
constexpr std::string_view kOutside = "the name, or a link on its way, leads outside the assets folder";

std::string wellFormed(std::string bytes) {
    return vellumry::utf8::isValid(bytes) ? std::move(bytes) : vellumry::utf8::sanitize(bytes);
}

} // namespace

std::optional<std::filesystem::path> AICFileManagerIOS::resolveAssetPath(std::string_view name) const {
    if (ALCStringUtils::isBlank(name)) {
        return std::nullopt;
    }
    if (ALCStringUtils::isBlank(mAssetsPath)) {
        vellumry::log::write(std::string(kAssetsError) + "no assets folder for " + std::string(name));
        return std::nullopt;
    }
    // A full path inside the folder is taken as the name that follows it.
    const std::string folder = mAssetsPath + "/";
    const std::string_view relative = name.starts_with(folder) ? name.substr(folder.size()) : name;
    std::optional<std::filesystem::path> path = vellumry::resolvedContainedPath(mAssetsPath, relative);
    if (!path) {
        vellumry::log::write(std::string(kRefused) + std::string(name));
    }
    return path;
}

ALCFileManagerCommon::PlainRead AICFileManagerIOS::readAsset(std::string_view name, bool logRefusal) const {
    const std::optional<std::filesystem::path> path = resolveAssetPath(name);
    if (!path) {
        return {};
    }
    PlainRead read = readPlainFile(*path);
    if (logRefusal) {
        logRefused(path->string(), read);
    }
    return read;
}

std::optional<std::string> AICFileManagerIOS::loadAssetsFileToStringBuilder(std::string_view name) const {
    const PlainRead read = readAsset(name, true);
    if (!read.opened) {
        return std::nullopt;
    }
    return toLineBuilder(read.text);
}

std::optional<std::vector<std::string>> AICFileManagerIOS::loadAssetsFileToStringList(std::string_view path) const {
    const PlainRead read = readAsset(path, true);
    if (!read.opened) {
        return std::nullopt;
    }
    return toLines(read.text);
}

std::optional<std::string> AICFileManagerIOS::loadStringFromCompressedFile(std::string_view name) const {
    vellumry::Expected<std::string> bytes = readAssetBytes(name);
    if (bytes) {
        bytes = inflateNamed(*bytes, name, nullptr);
    }
    if (!bytes) {
        // A file that cannot be opened was reported when it was opened.
        if (bytes.error().message != kNotOpened && bytes.error().message != kOutside) {
            vellumry::log::write(std::string(kAssetsError) + std::string(name) + ": " + bytes.error().message);
        }
        return std::nullopt;
    }
    return wellFormed(std::move(bytes).value());
}

std::optional<std::vector<std::string>> AICFileManagerIOS::loadStringListFromCompressedFile(
    std::string_view name) const {
    const std::optional<std::string> text = loadStringFromCompressedFile(name);
    return text ? std::optional(ALCStringUtils::splitByNewLine(*text)) : std::nullopt;
}

vellumry::Expected<std::string> AICFileManagerIOS::readAssetBytes(std::string_view name) const {
    const std::optional<std::filesystem::path> path = resolveAssetPath(name);
    if (!path) {
        return vellumry::Result::failed(std::string(name), std::string(kOutside));
    }
    vellumry::RegularFileRead file = vellumry::readRegularFile(*path);
    if (file.isRead()) {
        return std::move(file.bytes);
    }
    if (file.outcome == vellumry::RegularFileRead::Outcome::MISSING ||
        file.outcome == vellumry::RegularFileRead::Outcome::NOT_READABLE) {
        vellumry::log::write(std::string(kAssetsError) + std::string(name) + " cannot be opened");
        return vellumry::Result::failed(std::string(name), std::string(kNotOpened));
    }
    return file.failure(std::string(name));
}

vellumry::Expected<std::string> AICFileManagerIOS::loadTextFromPlainOrCompressedFile(std::string_view name) const {
    vellumry::Expected<std::string> bytes = loadBytesFromPlainOrCompressedFile(name);
    if (!bytes) {
        return bytes;
    }
    return wellFormed(std::move(bytes).value());
}

vellumry::Expected<std::string>
AICFileManagerIOS::loadBytesFromPlainOrCompressedFile(std::string_view name,
                                                      std::vector<vellumry::Result>* leftOut) const {
    vellumry::Expected<std::string> bytes = readAssetBytes(name);
    if (!bytes) {
        return bytes;
    }
    if (vellumry::gzip::startsWithGzipHeader(*bytes)) {
        vellumry::Expected<std::string> inflated = inflateNamed(*bytes, name, leftOut);
        if (!inflated) {
            return vellumry::Result::failed(std::string(name), inflated.error().message);
        }
        return inflated;
    }
    if (bytes->find('\0') != std::string::npos) {
        return vellumry::Result::failed(std::string(name), "the file is neither gzip data nor text");
    }
    return bytes;
}

std::optional<std::vector<std::string>> AICFileManagerIOS::loadStringsFromPlainOrCompressedFile(
    std::string_view name) const {
    const std::optional<std::filesystem::path> path = resolveAssetPath(name);
    return path ? readPlainOrCompressedFile(*path) : std::nullopt;
}

vellumry::Result AICFileManagerIOS::loadAbout() {
    if (mApp == nullptr) {
        return {};
    }
    ALCAbout& about = mApp->getAbout();
    if (!about.isEnabled()) {
        return {};
    }
    const std::string name = about.getFilename().value_or("");
    if (ALCStringUtils::isBlank(name)) {
        about.setText(std::nullopt);
        return {};
    }
    const PlainRead read = readAsset(name, false);
    about.setText(read.opened ? std::optional(toLineBuilder(read.text)) : std::nullopt);
    if (read.refused || (read.opened && !read.complete)) {
        return vellumry::Result::failed(name, read.reason);
    }
    return {};
}

std::unique_ptr<std::istream> AICFileManagerIOS::getInputStreamFromStringBuilder(std::string_view text) {
    return std::make_unique<std::istringstream>(std::string(text));
}

std::optional<std::vector<std::string>> AICFileManagerIOS::getFilenamesFromAssets(std::string_view folder) const {
    if (ALCStringUtils::isBlank(mAssetsPath)) {
        return std::nullopt;
    }
    // A blank folder lists the assets folder itself.
    const std::optional<std::filesystem::path> path =
        ALCStringUtils::isBlank(folder) ? std::filesystem::path(mAssetsPath) : resolveAssetPath(folder);
    if (!path) {
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::directory_iterator entry(*path, error);
    if (error || entry == std::filesystem::directory_iterator()) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::error_code kindError;
        if (entry->is_regular_file(kindError)) {
            names.push_back(entry->path().filename().string());
        }
    }
    return names;
}

std::optional<std::vector<std::string>> AICFileManagerIOS::getIllustrationFilenames() const {
    return getFilenamesFromAssets(kIllustrationsFolder);
}

bool AICFileManagerIOS::saveToExternalFile(std::string_view path, std::string_view text) const {
    const vellumry::Result result = vellumry::writeFileAtomically(std::filesystem::path(path), text);
    if (!result) {
        vellumry::log::write("Error on save of file: " + result.describe());
    }
    return result.isUsable();
}
