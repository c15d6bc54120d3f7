#include "common/utils/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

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

// Why nothing could be looked at under `path`.
OpenedFile notThere(const std::filesystem::path& path, int error) {
    if (error != ENOENT && error != ENOTDIR) {
        return {OpenedFile::Outcome::NOT_READABLE, std::strerror(error)};
    }
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::error_code readError;
        const std::filesystem::path target = std::filesystem::read_symlink(path, readError);
        return {OpenedFile::Outcome::MISSING,
                "a link to " + (readError ? std::string("a file") : target.string()) + ", which is not there"};
    }
    return {OpenedFile::Outcome::MISSING, "the file is missing"};
}

RegularFileRead::Outcome readOutcome(OpenedFile::Outcome outcome) {
    switch (outcome) {
    case OpenedFile::Outcome::OPENED:
        return RegularFileRead::Outcome::READ;
    case OpenedFile::Outcome::MISSING:
        return RegularFileRead::Outcome::MISSING;
    case OpenedFile::Outcome::NOT_READABLE:
        return RegularFileRead::Outcome::NOT_READABLE;
    case OpenedFile::Outcome::NOT_A_FILE:
        return RegularFileRead::Outcome::NOT_A_FILE;
    }
    return RegularFileRead::Outcome::NOT_READABLE;
}

RegularFileRead outcome(RegularFileRead::Outcome kind, std::string reason) {
    RegularFileRead read;
    read.outcome = kind;
    read.reason = std::move(reason);
    return read;
}

RegularFileRead notOpened(const OpenedFile& file) {
    return outcome(readOutcome(file.outcome()), file.reason());
}

RegularFileRead tooLarge(std::size_t maxSize) {
    return outcome(RegularFileRead::Outcome::TOO_LARGE,
                   "larger than " + std::to_string(maxSize / kMegabyte) + " MB, more than a file here may hold");
}

// Reads until the end, or until `limit` bytes are in; `read.bytes` starts
// with room for what the file is expected to hold.
void readUpTo(const OpenedFile& file, std::size_t limit, RegularFileRead& read) {
    std::size_t filled = 0;
    for (;;) {
        if (filled == read.bytes.size()) {
            if (filled >= limit) {
                break;
            }
            read.bytes.resize(std::min(limit, filled * 2 + 4096));
        }
        const long got = readSome(file, read.bytes.data() + filled, read.bytes.size() - filled);
        if (got < 0) {
            read.bytes.resize(filled);
            read.outcome = RegularFileRead::Outcome::CUT_SHORT;
            read.reason = std::string("the file could not be read to its end: ") + std::strerror(errno);
            return;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    read.bytes.resize(filled);
    read.outcome = RegularFileRead::Outcome::READ;
}

} // namespace

OpenedFile::~OpenedFile() {
    close();
}

OpenedFile::OpenedFile(OpenedFile&& other) noexcept
    : mOutcome(other.mOutcome), mReason(std::move(other.mReason)), mDescriptor(std::exchange(other.mDescriptor, -1)),
      mSize(other.mSize) {}

OpenedFile& OpenedFile::operator=(OpenedFile&& other) noexcept {
    if (this != &other) {
        close();
        mOutcome = other.mOutcome;
        mReason = std::move(other.mReason);
        mDescriptor = std::exchange(other.mDescriptor, -1);
        mSize = other.mSize;
    }
    return *this;
}

int OpenedFile::release() {
    return std::exchange(mDescriptor, -1);
}

void OpenedFile::close() {
    if (mDescriptor >= 0) {
        ::close(std::exchange(mDescriptor, -1));
    }
}

OpenedFile openRegularFile(const std::filesystem::path& path) {
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        return notThere(path, errno);
    }
    if (std::string kind = kindOtherThanFile(before.st_mode); !kind.empty()) {
        return {OpenedFile::Outcome::NOT_A_FILE, std::move(kind)};
    }
    // Without waiting: whatever took the file's place meanwhile cannot hold
    // the open up, and is found out below.
    OpenedFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC), 0);
    if (!file.isOpen()) {
        return {OpenedFile::Outcome::NOT_READABLE, std::strerror(errno)};
    }
    struct stat opened {};
    if (::fstat(file.descriptor(), &opened) != 0) {
        return {OpenedFile::Outcome::NOT_READABLE, std::strerror(errno)};
    }
    if (std::string kind = kindOtherThanFile(opened.st_mode); !kind.empty()) {
        return {OpenedFile::Outcome::NOT_A_FILE, std::move(kind)};
    }
    return {file.release(), static_cast<std::uint64_t>(opened.st_size)};
}

long readSome(const OpenedFile& file, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(file.descriptor(), buffer, size);
        if (got >= 0 || errno != EINTR) {
            return static_cast<long>(got);
        }
    }
}

RegularFileRead readRegularFile(const std::filesystem::path& path, std::size_t maxSize) {
    const OpenedFile file = openRegularFile(path);
    if (!file.isOpen()) {
        return notOpened(file);
    }
    if (file.size() > maxSize) {
        return tooLarge(maxSize);
    }
    RegularFileRead read;
    // The size it has now, and one byte more to find out whether it grew.
    read.bytes.resize(static_cast<std::size_t>(file.size()) + 1);
    readUpTo(file, maxSize + 1, read);
    if (read.isRead() && read.bytes.size() > maxSize) {
        return tooLarge(maxSize);
    }
    return read;
}

RegularFileRead readRegularFileStart(const std::filesystem::path& path, std::size_t count) {
    const OpenedFile file = openRegularFile(path);
    if (!file.isOpen()) {
        return notOpened(file);
    }
    RegularFileRead read;
    read.bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(file.size(), count)));
    readUpTo(file, count, read);
    return read;
}

} // namespace vellumry
