#include "common/utils/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vellumry {

namespace {

Result failure(const std::filesystem::path& path, std::string_view what, int error) {
    return Result::failed(path.string(), std::string(what) + ": " + std::strerror(error));
}

// Opens a new file beside `path` under a name nobody else uses; -1 on failure.
int openTemporaryBeside(const std::filesystem::path& path, std::filesystem::path& temporary) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        temporary = path;
        temporary += ".tmp-" + std::to_string(random() % 1000000000);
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

} // namespace

Result writeFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    std::filesystem::path temporary;
    const int fd = openTemporaryBeside(path, temporary);
    if (fd < 0) {
        return failure(path, "cannot create a file beside it", errno);
    }

    // A file that is replaced keeps its permissions.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        ::fchmod(fd, existing.st_mode & 07777);
    }

    const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        return failure(path, "cannot write", written ? errno : writeError);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return failure(path, "cannot replace it", renameError);
    }
    return {};
}

} // namespace vellumry
