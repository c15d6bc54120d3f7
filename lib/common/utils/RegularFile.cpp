#include "common/utils/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vellumry {

namespace {

constexpr std::size_t kMegabyte = std::size_t{1024} * 1024;

// What stands where a file was expected, or empty for a regular file.
std::string kindOtherThanFile(mode_t mode) {
    if (S_ISREG(mode)) {
        return {};
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO, not a file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device, not a file";
    }
    if (S_ISDIR(mode)) {
        return "a folder, not a file";
    }
    if (S_ISSOCK(mode)) {
        return "a socket, not a file";
    }
    return "not a file";
}

RegularFileRead outcome(RegularFileRead::Outcome kind, std::string reason) {
    RegularFileRead read;
    read.outcome = kind;
    read.reason = std::move(reason);
    return read;
}

RegularFileRead tooLarge(std::size_t maxSize) {
    return outcome(RegularFileRead::Outcome::TOO_LARGE,
                   "larger than " + std::to_string(maxSize / kMegabyte) + " MB, more than a file here may hold");
}

// Closes the descriptor however the reading ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : mFd(fd) {}
    ~Descriptor() {
        if (mFd >= 0) {
            ::close(mFd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return mFd; }

private:
    int mFd;
};

} // namespace

RegularFileRead readRegularFile(const std::filesystem::path& path, std::size_t maxSize) {
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        const int error = errno;
        return outcome(error == ENOENT || error == ENOTDIR ? RegularFileRead::Outcome::MISSING
                                                           : RegularFileRead::Outcome::NOT_READABLE,
                       error == ENOENT || error == ENOTDIR ? "the file is missing" : std::strerror(error));
    }
    if (std::string kind = kindOtherThanFile(before.st_mode); !kind.empty()) {
        return outcome(RegularFileRead::Outcome::NOT_A_FILE, std::move(kind));
    }
    // Without waiting: whatever took the file's place meanwhile cannot hold
    // the open up, and is found out below.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        return outcome(RegularFileRead::Outcome::NOT_READABLE, std::strerror(errno));
    }
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0) {
        return outcome(RegularFileRead::Outcome::NOT_READABLE, std::strerror(errno));
    }
    if (std::string kind = kindOtherThanFile(opened.st_mode); !kind.empty()) {
        return outcome(RegularFileRead::Outcome::NOT_A_FILE, std::move(kind));
    }
    const auto size = static_cast<std::size_t>(opened.st_size);
    if (size > maxSize) {
        return tooLarge(maxSize);
    }
    RegularFileRead read;
    // The size it has now, and one byte more to find out whether it grew.
    read.bytes.resize(size + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == read.bytes.size()) {
            if (filled > maxSize) {
                return tooLarge(maxSize);
            }
            read.bytes.resize(std::min(maxSize + 1, filled * 2 + 4096));
        }
        const ssize_t got = ::read(file.get(), read.bytes.data() + filled, read.bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            read.bytes.resize(filled);
            read.outcome = RegularFileRead::Outcome::CUT_SHORT;
            read.reason = std::string("the file could not be read to its end: ") + std::strerror(errno);
            return read;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    read.bytes.resize(filled);
    read.outcome = RegularFileRead::Outcome::READ;
    return read;
}

} // namespace vellumry
