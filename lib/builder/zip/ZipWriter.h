#pragma once

#include "common/utils/Result.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace vellumry {

// Collects the entries of a ZIP container in order and writes the container
// in one go. Entries are written in the order they were added, so a format
// that needs a first entry (EPUB's "mimetype") adds it first.
//
// Memory stays bounded by what the caller holds: a file entry stays on disk
// until write copies it into the container a piece at a time, and a
// borrowed entry is read where the caller keeps it.
class ZipWriter {
public:
    enum class Compression { STORED, DEFLATED };

    // False, adding nothing, for a name that is not contained (isContainedName) or
    // that an earlier entry already has.
    bool addEntry(std::string_view name, std::string bytes, Compression compression = Compression::DEFLATED);
    // Bytes that the caller keeps, unchanged, until write has returned.
    bool addBorrowedEntry(std::string_view name, std::string_view bytes,
                          Compression compression = Compression::DEFLATED);
    // The bytes of a file on disk, read when the container is written; false
    // when the name is refused or the file cannot be read now (the reason is
    // logged).
    bool addFile(std::string_view name, const std::filesystem::path& source,
                 Compression compression = Compression::DEFLATED);

    std::size_t size() const { return mEntries.size(); }

    // Writes the container to `path`, replacing any file there. The archive is
    // assembled in a private folder beside it and renamed into place, so a
    // failure leaves no half container, and neither does a program that is
    // stopped and calls removeTemporaryFiles.
    Result write(const std::filesystem::path& path) const;

private:
    // The archive written to `temporary`; failures name `path`.
    Result writeArchive(const std::filesystem::path& temporary, const std::filesystem::path& path) const;

    struct Entry {
        std::string name;
        std::string bytes;                // owned bytes
        std::string_view borrowed;        // or bytes the caller keeps
        std::filesystem::path file;       // or a file to copy
        Compression compression;
    };

    bool add(std::string_view name, Entry entry);

    std::vector<Entry> mEntries;
    std::unordered_set<std::string> mNames;
};

} // namespace vellumry
