#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct zip;
struct zip_source;

namespace vellumry {

// A file on disk as the source of a ZIP entry, opened through
// openRegularFile only when the ZIP library reads it, and closed when it
// has read it: a container of a thousand recordings holds one file open at
// a time, and a FIFO or a device put in a file's place is refused instead
// of keeping the writing waiting or feeding it without end.
//
// The object must outlive the ZIP library's use of the source (until the
// archive is closed or discarded); it then tells why the file could not be
// read.
class FileZipSource {
public:
    explicit FileZipSource(std::filesystem::path path);
    ~FileZipSource();
    FileZipSource(FileZipSource&&) noexcept;
    FileZipSource(const FileZipSource&) = delete;
    FileZipSource& operator=(const FileZipSource&) = delete;
    FileZipSource& operator=(FileZipSource&&) = delete;

    // A new source reading the file for `archive`; nullptr on a failure of
    // the library (the archive's error says which).
    zip_source* sourceFor(zip* archive);

    const std::filesystem::path& path() const;
    // Why reading the file failed, empty while it has not.
    const std::string& failure() const;

private:
    // Where the library's calls find it, whatever becomes of this object.
    struct State;
    std::unique_ptr<State> mState;
};

} // namespace vellumry
