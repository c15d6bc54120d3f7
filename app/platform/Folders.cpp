#include "app/platform/Folders.h"

#include "common/utils/ContainedName.h"
#include "common/utils/Log.h"

#include <string>
#include <system_error>

namespace vellumry::platform {

Folders::Folders(std::filesystem::path assets, std::filesystem::path data, std::filesystem::path config)
    : mAssets(std::move(assets)), mData(std::move(data)), mConfig(std::move(config)) {}

std::optional<std::filesystem::path> Folders::supportFolder(std::string_view name) const {
    // Without a data folder a support folder would land in the current folder.
    if (mData.empty()) {
        log::write("Error on application Support Directory: no data folder");
        return std::nullopt;
    }
    const std::optional<std::filesystem::path> folder = containedFilePath(mData, name);
    if (!folder) {
        log::write("Error on application Support Directory: not a folder name: " + std::string(name));
        return std::nullopt;
    }
    std::error_code error;
    // A run that only reads the data makes nothing there: a folder that is
    // not there reads as empty.
    if (mDataReadOnly) {
        return !std::filesystem::exists(*folder, error) || std::filesystem::is_directory(*folder, error)
                   ? folder
                   : std::nullopt;
    }
    std::filesystem::create_directories(*folder, error);
    if (error || !std::filesystem::is_directory(*folder, error)) {
        log::write("Error on application Support Directory" + error.message());
        return std::nullopt;
    }
    return folder;
}

} // namespace vellumry::platform
