#include "app/platform/EditionFolders.h"

#include "common/utils/RegularFile.h"
#include "common/utils/Sha256.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <system_error>

namespace vellumry::platform {

namespace {

constexpr std::string_view kConfigFile = "Config.xml";
constexpr std::string_view kUnnamed = "edition";
// Long enough to tell editions apart by eye, short enough for any file system.
constexpr std::size_t kMaxReadableLength = 40;
constexpr std::size_t kDigestDigits = 16;

bool keptAsIs(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_';
}

bool isLetterOrDigit(char c) {
    return keptAsIs(c) && c != '.' && c != '-' && c != '_';
}

// The name with every run of other bytes (a space, a separator, a control
// character, each byte of a non-ASCII letter) made one "_", starting and
// ending with a letter or a digit.
std::string readablePart(std::string_view name) {
    std::string part;
    for (const char c : name) {
        if (part.size() == kMaxReadableLength) {
            break;
        }
        if (keptAsIs(c)) {
            part += c;
        } else if (!part.empty() && part.back() != '_') {
            part += '_';
        }
    }
    const auto first = std::find_if(part.begin(), part.end(), isLetterOrDigit);
    const auto last = std::find_if(part.rbegin(), part.rend(), isLetterOrDigit).base();
    return first < last ? std::string(first, last) : std::string(kUnnamed);
}

// The folder as the file system resolves it: links followed, "." and ".."
// gone, no trailing separator.
std::filesystem::path canonicalFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(folder, error);
    if (error) {
        resolved = std::filesystem::absolute(folder, error).lexically_normal();
    }
    if (error) {
        resolved = folder.lexically_normal();
    }
    return resolved.has_filename() ? resolved : resolved.parent_path();
}

} // namespace

std::string editionFolderName(const std::filesystem::path& assets, const AppIdentity& identity) {
    const std::string& name = identity.packageName.empty() ? identity.appName : identity.packageName;
    std::string digested = canonicalFolder(assets).string();
    // A NUL cannot stand in a path: the two parts cannot run into each other.
    digested += '\0';
    digested += name;
    return readablePart(name) + '-' + sha256::hexDigest(digested).substr(0, kDigestDigits);
}

Folders editionFolders(std::filesystem::path assets, const std::filesystem::path& dataRoot,
                       const std::filesystem::path& configRoot) {
    // Only a plain file is read: a FIFO would block the start.
    RegularFileRead config = readRegularFile(assets / kConfigFile);
    const AppIdentity identity = config.isRead()
                                     ? readAppIdentity(std::make_unique<std::istringstream>(std::move(config.bytes)))
                                     : AppIdentity{};
    const std::string name = editionFolderName(assets, identity);
    return Folders(std::move(assets), dataRoot / kEditionsFolder / name, configRoot / kEditionsFolder / name);
}

} // namespace vellumry::platform
