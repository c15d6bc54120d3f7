#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Class-level operations on the device's file system. Paths are texts with
// "/" as folder separator. No operation throws: failures show in the result
// (false, 0, none) and, for writes, in the log.
class ALCFileUtilsCommon {
public:
    ALCFileUtilsCommon() = delete;

    // Creates the folder and every missing folder above it; true only when
    // the folder was created now.
    static bool makeDirectories(std::string_view path);

    // False for a blank path; otherwise whether a file or folder is there.
    static bool fileExists(std::string_view path);
    // The same test as fileExists: a plain file counts too.
    static bool dirExists(std::string_view path);

    // The text before the last "/"; empty for a blank path or a bare name.
    static std::string filePath(std::string_view path);
    static std::string normalizePath(std::string_view path);

    // Names of the folder's entries that are folders (or plain files), in the
    // order the device lists them; none when the path is no folder or cannot
    // be listed.
    static std::optional<std::vector<std::string>> getSubDirectoryList(std::string_view folderPath);
    static std::optional<std::vector<std::string>> getFilenamesInFolder(std::string_view folderPath);

    // Creates the file or replaces its contents with each text followed by a
    // line feed, as UTF-8. The old contents are replaced only once the new
    // ones are completely written; a failure is logged and answers false.
    static bool writeToFile(const std::vector<std::string>& lines, std::string_view path);
    static bool writeToFile(std::string_view text, std::string_view path);

    // 0 when there is no such file.
    static int64_t getFileSizeInBytes(std::string_view path);
    // Whole kilobytes (1024 bytes), rounded down.
    static int64_t getFileSizeInKb(std::string_view path);

    // Deletes a file or an empty folder; true when it was deleted.
    static bool deleteFile(std::string_view path);

    // True only for a file that did not exist yet and could be created: the
    // missing folders above it are created (and stay), the file is created
    // and deleted again. A bare name is tried in the current folder.
    static bool canWriteFile(std::string_view path);

    // Creates the missing folders above the file, then the file, empty; true
    // only when the file was created now.
    static bool writeEmptyFile(std::string_view path);
};
