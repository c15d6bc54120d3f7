#include "common/utils/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vellumry {

namespace {

// A temporary file is the target's name, this marker and a decimal number.
constexpr std::string_view kTemporaryMarker = ".tmp-";

bool isTemporaryName(std::string_view name) {
    const std::size_t marker = name.rfind(kTemporaryMarker);
    if (marker == std::string_view::npos || marker == 0) {
        return false;
    }
    const std::string_view number = name.substr(marker + kTemporaryMarker.size());
    return !number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
}

Result failure(const std::filesystem::path& path, std::string_view what, int error) {
    return Result::failed(path.string(), std::string(what) + ": " + std::strerror(error));
}

// Opens a new file beside `path` under a name nobody else uses; -1 on failure.
int openTemporaryBeside(const std::filesystem::path& path, std::filesystem::path& temporary) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        temporary = path;
        temporary += std::string(kTemporaryMarker) + std::to_string(random() % 1000000000);
        // 0666 lets the process's umask decide, as for any newly created file.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Flushes the folder's entries to the disk. A file system that cannot sync
// a folder (EINVAL) keeps its entries as it keeps them.
Result syncFolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return failure(path, "cannot open its folder to sync it", errno);
    }
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int syncError = errno;
    ::close(fd);
    return synced ? Result{} : failure(path, "cannot sync its folder", syncError);
}

} // namespace

Result writeFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    AtomicFileWriter writer(path);
    if (Result opened = writer.open(); !opened) {
        return opened;
    }
    writer.write(contents);
    return writer.commit();
}

AtomicFileWriter::AtomicFileWriter(std::filesystem::path path) : mPath(std::move(path)) {}

AtomicFileWriter::~AtomicFileWriter() {
    discard();
}

void AtomicFileWriter::discard() {
    if (mFd >= 0) {
        ::close(mFd);
        ::unlink(mTemporary.c_str());
        mFd = -1;
    }
    mHeld.release();
}

Result AtomicFileWriter::open() {
    discard();
    mWriteError = 0;
    mFd = openTemporaryBeside(mPath, mTemporary);
    if (mFd < 0) {
        return failure(mPath, "cannot create a file beside it", errno);
    }
    mHeld.hold(mTemporary);
    // A file that is replaced keeps its permissions.
    struct stat existing {};
    if (::stat(mPath.c_str(), &existing) == 0) {
        ::fchmod(mFd, existing.st_mode & 07777);
    }
    return {};
}

bool AtomicFileWriter::write(std::string_view bytes) {
    if (mFd < 0 || mWriteError != 0) {
        return false;
    }
    if (!writeAll(mFd, bytes)) {
        mWriteError = errno;
        return false;
    }
    return true;
}

Result AtomicFileWriter::commit() {
    if (mFd < 0) {
        return failure(mPath, "cannot write", EBADF);
    }
    const bool written = mWriteError == 0 && ::fsync(mFd) == 0;
    const int writeError = mWriteError != 0 ? mWriteError : errno;
    const bool closed = ::close(mFd) == 0;
    const int closeError = errno;
    mFd = -1;
    if (!written || !closed) {
        ::unlink(mTemporary.c_str());
        mHeld.release();
        return failure(mPath, "cannot write", written ? closeError : writeError);
    }
    if (::rename(mTemporary.c_str(), mPath.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(mTemporary.c_str());
        mHeld.release();
        return failure(mPath, "cannot replace it", renameError);
    }
    mHeld.release();
    // The rename itself lives in the folder: without this a crash soon after
    // could bring back the old file, or none.
    return syncFolderOf(mPath);
}

void removeStrayTemporaryFiles(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && isTemporaryName(entry->path().filename().string())) {
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

} // namespace vellumry
