#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class ALSBook;

namespace vellumry::model {

// The books found to have nothing to show when read, each with the state of
// its files at that read: such a book is not read again until one of its
// files appears, goes, or changes. Reading a damaged book again on every way
// towards it would only fail again.
class UnreadableBooks {
public:
    // What a file is at one moment: enough to tell that it changed. Size and
    // modification time alone miss a file put back with its old time (a copy
    // that keeps times, an archive unpacked): another file in its place has
    // another identity, and rewriting one in place moves its change time,
    // which no one can set back.
    struct FileState {
        std::string path;
        std::filesystem::file_type type = std::filesystem::file_type::not_found;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written{};
        // The file's identity: its device and inode.
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        // When the file or its status last changed, in nanoseconds.
        std::int64_t changedNs = 0;
        bool operator==(const FileState&) const = default;
    };
    using FilesState = std::vector<FileState>;

    // The state of those files now; a file that cannot be looked at counts
    // as missing.
    static FilesState stateOf(const std::vector<std::string>& paths);

    // Whether the book was found unreadable when its files were as they are
    // now.
    bool unchangedSinceFailed(const ALSBook& book, const FilesState& now) const;
    void remember(const ALSBook& book, FilesState state);
    void forget(const ALSBook& book);

private:
    std::map<const ALSBook*, FilesState> mBooks;
};

} // namespace vellumry::model
