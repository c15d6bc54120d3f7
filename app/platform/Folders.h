#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vellumry::platform {

// Where the application finds and keeps its files: the edition's assets
// (read only), the data folder that holds the support folders "Audio",
// "Annotations" and "History", and the configuration folder of the settings
// file; the program gives each edition data and configuration folders of
// its own (EditionFolders.h). Tests make one over temporary folders.
class Folders {
public:
    static constexpr std::string_view kSettingsFile = "settings.json";

    Folders(std::filesystem::path assets, std::filesystem::path data, std::filesystem::path config);

    const std::filesystem::path& assets() const { return mAssets; }
    const std::filesystem::path& data() const { return mData; }
    const std::filesystem::path& config() const { return mConfig; }
    // The settings file in the configuration folder.
    std::filesystem::path settingsFile() const { return mConfig / kSettingsFile; }

    // The support folder of that name under the data folder, created when
    // missing (unless the data is read-only); none (with a log line) when it
    // cannot be made, there is no data folder or the name is not a plain
    // folder name.
    std::optional<std::filesystem::path> supportFolder(std::string_view name) const;

    // Another run of the program writes the data folder: this one only reads
    // it. Why, in words for the reader; none while this run may write.
    const std::optional<std::string>& dataReadOnly() const { return mDataReadOnly; }
    void setDataReadOnly(std::string reason) { mDataReadOnly = std::move(reason); }

private:
    std::filesystem::path mAssets;
    std::filesystem::path mData;
    std::filesystem::path mConfig;
    std::optional<std::string> mDataReadOnly;
};

} // namespace vellumry::platform
