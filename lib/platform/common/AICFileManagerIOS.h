#pragma once

#include "common/ALCFileManagerCommon.h"
#include "common/utils/Expected.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ALCAppDefinition;

// The core's file manager on this device: asset files come from the
// edition's assets folder, whose full path the application sets at start-up.
//
// Every asset name stays inside that folder: a name is taken relative to it
// ("book.sfm", "illustrations/a.jpg"), and a full path is accepted only when
// it lies inside it. A name that could lead elsewhere (see ContainedName.h),
// a full path elsewhere, or a symbolic link in the folder that points out of
// it, is refused with a log line and reads as nothing.
class AICFileManagerIOS : public ALCFileManagerCommon {
public:
    AICFileManagerIOS() = default;

    // The app definition whose about box loadAbout fills; not owned.
    void setAppDefinition(ALCAppDefinition* app) { mApp = app; }
    // Without a trailing "/".
    void setAssetsPath(std::string_view assetsPath) { mAssetsPath = assetsPath; }
    const std::string& getAssetsPath() const { return mAssetsPath; }

    std::optional<std::string> loadAssetsFileToStringBuilder(std::string_view name) const override;
    std::optional<std::vector<std::string>> loadAssetsFileToStringList(std::string_view path) const override;
    std::optional<std::string> loadStringFromCompressedFile(std::string_view name) const override;
    std::optional<std::vector<std::string>> loadStringListFromCompressedFile(std::string_view name) const;
    std::optional<std::vector<std::string>> loadStringsFromPlainOrCompressedFile(std::string_view name) const override;
    // The text of an asset that is gzip or plain, told apart by its bytes
    // (gzip starts 1f 8b) whatever the edition says its data are. A failure
    // naming the file and the reason when it cannot be read, does not
    // inflate, or is no text (it holds a NUL byte).
    vellumry::Expected<std::string> loadTextFromPlainOrCompressedFile(std::string_view name) const;
    // The same text with its bytes as stored, ill-formed UTF-8 included: for
    // a reader that makes it well-formed itself and can say where it was not.
    // Bytes after the end of gzip data are left out and said, naming the
    // file, in `leftOut`, or in the log when it is not given.
    vellumry::Expected<std::string>
    loadBytesFromPlainOrCompressedFile(std::string_view name, std::vector<vellumry::Result>* leftOut = nullptr) const;

    // Reads the about text from its asset file into an enabled about box; a
    // missing file leaves the text empty. A disabled box is left alone. A
    // failure naming the file and the reason when something is there that
    // cannot be read as a file (a FIFO, a device, a folder, too large), or
    // reading it stopped early (the text then holds what came before).
    vellumry::Result loadAbout();

    static std::unique_ptr<std::istream> getInputStreamFromStringBuilder(std::string_view text);

    // The names of the plain files in the assets subfolder, in the order the
    // device lists them (subfolders left out); none for a folder that does
    // not exist or holds no entries at all.
    std::optional<std::vector<std::string>> getFilenamesFromAssets(std::string_view folder) const;
    // The names of the edition's pictures (the files of its "illustrations"
    // folder), which every page writer is given to show figures with.
    std::optional<std::vector<std::string>> getIllustrationFilenames() const;

    // Replaces the file's contents with the text all at once; the old file
    // stays as it was when the write fails. False (with a log line) on
    // failure, also when the folder does not exist.
    bool saveToExternalFile(std::string_view path, std::string_view text) const;

    // The full path of an asset name or full path inside the assets folder;
    // none, with a log line, for one that would lead outside it.
    std::optional<std::filesystem::path> resolveAssetPath(std::string_view name) const;

private:
    // The whole file's bytes; a failure naming the file and the reason when
    // it cannot be read (nothing there, a FIFO, a device or a folder there,
    // too large, a failed read).
    vellumry::Expected<std::string> readAssetBytes(std::string_view name) const;
    // The plain asset file read whole; not opened for a name that would lead
    // outside the folder. With `logRefusal`, something there that is no file
    // to read is said in the log with its path.
    PlainRead readAsset(std::string_view name, bool logRefusal) const;

    ALCAppDefinition* mApp = nullptr;
    std::string mAssetsPath;
};
