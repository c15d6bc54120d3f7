#pragma once

#include "common/utils/Result.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace vellumry {

// The most bytes a file of the edition is read to. The books of a whole
// Bible are a few megabytes; a file beyond this is taken for a mistake
// rather than allowed to take all the memory there is.
inline constexpr std::size_t kMaxReadFileSize = std::size_t{256} * 1024 * 1024;

// A file opened for reading, only when it is a regular file: a FIFO would
// keep the open (and the reading) waiting for a writer that never comes, a
// device such as /dev/zero never ends, and a folder holds no bytes to read.
// The one way the program opens a file it reads; the descriptor is closed
// when the object goes, unless it was handed over with release().
class OpenedFile {
public:
    enum class Outcome {
        OPENED,       // descriptor() reads the file
        MISSING,      // nothing is there (or its folder cannot be searched)
        NOT_READABLE, // there is a file, but it cannot be opened
        NOT_A_FILE,   // a FIFO, a device, a socket or a folder
    };

    OpenedFile() = default;
    OpenedFile(Outcome outcome, std::string reason) : mOutcome(outcome), mReason(std::move(reason)) {}
    OpenedFile(int descriptor, std::uint64_t size) : mOutcome(Outcome::OPENED), mDescriptor(descriptor), mSize(size) {}
    ~OpenedFile();
    OpenedFile(OpenedFile&& other) noexcept;
    OpenedFile& operator=(OpenedFile&& other) noexcept;
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    bool isOpen() const { return mDescriptor >= 0; }
    Outcome outcome() const { return mOutcome; }
    // Why the file was not opened ("a FIFO, not a file"); empty when it was.
    const std::string& reason() const { return mReason; }
    // The file exists but is no file to read: a fault of whoever put it there.
    bool isRefused() const { return mOutcome == Outcome::NOT_A_FILE; }
    // A failure naming `file` and the reason.
    Result failure(std::string file) const { return Result::failed(std::move(file), mReason); }

    int descriptor() const { return mDescriptor; }
    // Its size when it was opened.
    std::uint64_t size() const { return mSize; }
    // Hands the descriptor to the caller, who closes it from then on.
    int release();
    void close();

private:
    Outcome mOutcome = Outcome::MISSING;
    std::string mReason;
    int mDescriptor = -1;
    std::uint64_t mSize = 0;
};

// Opens the file at `path` (its symbolic links followed) when it is a regular
// file. It is looked at before it is opened, opened without waiting and
// looked at again through the opened file, so that nothing put in its place
// meanwhile is read either. A link that leads nowhere is MISSING, and says so.
OpenedFile openRegularFile(const std::filesystem::path& path);

// A file read whole (or its start) through openRegularFile.
struct RegularFileRead {
    enum class Outcome {
        READ,         // `bytes` holds the whole file
        MISSING,      // nothing is there (or its folder cannot be searched)
        NOT_READABLE, // there is a file, but it cannot be opened
        NOT_A_FILE,   // a FIFO, a device, a socket or a folder
        TOO_LARGE,    // more bytes than the reader takes
        CUT_SHORT,    // reading failed on the way; `bytes` holds what came before
    };

    Outcome outcome = Outcome::MISSING;
    std::string bytes;
    // Why the file was not read whole ("a FIFO, not a file"); empty when it was.
    std::string reason;

    bool isRead() const { return outcome == Outcome::READ; }
    // The file exists but is no file to read: a fault of whoever put it there.
    bool isRefused() const { return outcome == Outcome::NOT_A_FILE || outcome == Outcome::TOO_LARGE; }
    // A failure naming `file` and the reason.
    Result failure(std::string file) const { return Result::failed(std::move(file), reason); }
};

// Reads the file at `path` when it is a regular file of at most `maxSize`
// bytes (see openRegularFile).
RegularFileRead readRegularFile(const std::filesystem::path& path, std::size_t maxSize = kMaxReadFileSize);

// Its first `count` bytes, or all of a shorter file: enough to tell what
// kind of file it is. READ however long the file is.
RegularFileRead readRegularFileStart(const std::filesystem::path& path, std::size_t count);

// Reads from the opened file into `buffer` up to `size` bytes, going on after
// an interruption: the count read (0 at the end), or -1 on a failure (errno
// tells which).
long readSome(const OpenedFile& file, char* buffer, std::size_t size);

} // namespace vellumry
