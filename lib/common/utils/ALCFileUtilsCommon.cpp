/*
 * Works on files and folders mainly through std::filesystem, passing error codes so that a failed
 * call shows as false, 0 or none. The two list methods share one folder walk and differ in the
 * kind of entry they keep, and both text writers end in the same atomic write. canWriteFile and
 * writeEmptyFile share two steps that must run in order: first the parent folders, then an
 * exclusive creation of the file. No state is kept between calls.
 */
#include "common/utils/ALCFileUtilsCommon.h"

#include "common/utils/ALCStringUtils.h"
#include "common/utils/AtomicFile.h"
#include "common/utils/Log.h"

#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Which entries listEntries keeps. Links are followed, so a link to a folder counts as a folder.
enum class EntryKind { Folder, File };

std::optional<std::vector<std::string>> listEntries(std::string_view folderPath, EntryKind kind) {
    std::error_code error;
    fs::directory_iterator entry(fs::path(folderPath), error);
    if (error) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    // Stepping with an error code: a folder that changes while it is listed
    // must not throw.
    for (const fs::directory_iterator end; entry != end; entry.increment(error)) {
        if (error) {
            return std::nullopt;
        }
        // Kept apart from the walk's own error: an entry whose kind cannot be read is left out,
        // and the listing goes on.
        std::error_code kindError;
        const bool wanted =
            kind == EntryKind::Folder ? entry->is_directory(kindError) : entry->is_regular_file(kindError);
        if (wanted) {
            names.push_back(entry->path().filename().string());
        }
    }
    // A failed increment turns the iterator into the end iterator, so the loop stops by its
    // condition. Without this second test a partial list would pass for a complete one.
    if (error) {
        return std::nullopt;
    }
    return names;
}

// Creates the file only when nothing is there yet.
bool createNewEmptyFile(const fs::path& path) {
    // O_EXCL makes the existence test and the creation one step, so a file that appears in between
    // is not opened. The process's umask narrows the mode 0666.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    return ::close(fd) == 0;
}

// The folder that holds the file, created with its parents when missing.
bool ensureParentFolder(const fs::path& file) {
    const fs::path folder = file.parent_path();
    // A bare name has no parent path; it belongs to the current folder, so there is nothing to
    // create.
    if (folder.empty()) {
        return true;
    }
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        return true;
    }
    fs::create_directories(folder, error);
    // Judged by the error, not by the returned bool, which is also false when another process has
    // created the folder meanwhile.
    return !error;
}

} // namespace

bool ALCFileUtilsCommon::makeDirectories(std::string_view path) {
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    const bool created = fs::create_directories(fs::path(path), error);
    return created && !error;
}

bool ALCFileUtilsCommon::fileExists(std::string_view path) {
    if (ALCStringUtils::isBlank(path)) {
        return false;
    }
    std::error_code error;
    return fs::exists(fs::path(path), error);
}

bool ALCFileUtilsCommon::dirExists(std::string_view path) {
    return fileExists(path);
}

std::string ALCFileUtilsCommon::filePath(std::string_view path) {
    if (ALCStringUtils::isBlank(path)) {
        return {};
    }
    // "a/b.txt" gives "a". "/b.txt" gives an empty text, just as a bare name does.
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

std::string ALCFileUtilsCommon::normalizePath(std::string_view path) {
    return ALCStringUtils::normalizePath(path);
}

std::optional<std::vector<std::string>> ALCFileUtilsCommon::getSubDirectoryList(std::string_view folderPath) {
    return listEntries(folderPath, EntryKind::Folder);
}

std::optional<std::vector<std::string>> ALCFileUtilsCommon::getFilenamesInFolder(std::string_view folderPath) {
    return listEntries(folderPath, EntryKind::File);
}

bool ALCFileUtilsCommon::writeToFile(const std::vector<std::string>& lines, std::string_view path) {
    std::string contents;
    for (const std::string& line : lines) {
        contents += line;
        contents += '\n';
    }
    const vellumry::Result result = vellumry::writeFileAtomically(fs::path(path), contents);
    if (!result) {
        vellumry::log::write("Error writing file: " + result.describe());
    }
    return result.isUsable();
}

bool ALCFileUtilsCommon::writeToFile(std::string_view text, std::string_view path) {
    // The text becomes a list of one line, so it too gets a line feed at its end: "abc" is written
    // as four bytes.
    return writeToFile(std::vector<std::string>{std::string(text)}, path);
}

int64_t ALCFileUtilsCommon::getFileSizeInBytes(std::string_view path) {
    std::error_code error;
    const fs::path file(path);
    if (!fs::is_regular_file(file, error)) {
        return 0;
    }
    const auto size = fs::file_size(file, error);
    // On an error file_size returns the largest unsigned value, which must not reach the cast.
    return error ? 0 : static_cast<int64_t>(size);
}

int64_t ALCFileUtilsCommon::getFileSizeInKb(std::string_view path) {
    return getFileSizeInBytes(path) / 1024;
}

bool ALCFileUtilsCommon::deleteFile(std::string_view path) {
    if (ALCStringUtils::isBlank(path)) {
        return false;
    }
    std::error_code error;
    return fs::remove(fs::path(path), error) && !error;
}

bool ALCFileUtilsCommon::canWriteFile(std::string_view path) {
    const fs::path file(path);
    // The order matters: an empty path must not reach the file system, and the file needs its
    // folder. A file that is already there fails the exclusive creation, so the removal below
    // applies just to the file made here.
    if (path.empty() || !ensureParentFolder(file) || !createNewEmptyFile(file)) {
        return false;
    }
    std::error_code ignored;
    fs::remove(file, ignored);
    return true;
}

bool ALCFileUtilsCommon::writeEmptyFile(std::string_view path) {
    const fs::path file(path);
    return !path.empty() && ensureParentFolder(file) && createNewEmptyFile(file);
}
