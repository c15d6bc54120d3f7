#pragma once

#include "common/utils/Result.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace vellumry {

// The most bytes a file of the edition is read to. The books of a whole
// Bible are a few megabytes; a file beyond this is taken for a mistake
// rather than allowed to take all the memory there is.
inline constexpr std::size_t kMaxReadFileSize = std::size_t{256} * 1024 * 1024;

// A file read whole, only when it is a regular file: a FIFO would keep the
// open (and the reading) waiting for a writer that never comes, a device
// such as /dev/zero never ends, and a folder holds no bytes to read.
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

// Reads the file at `path` (its symbolic links followed) when it is a
// regular file of at most `maxSize` bytes. It is looked at before it is
// opened, opened without waiting and looked at again through the opened
// file, so that nothing put in its place meanwhile is read either.
RegularFileRead readRegularFile(const std::filesystem::path& path, std::size_t maxSize = kMaxReadFileSize);

} // namespace vellumry
