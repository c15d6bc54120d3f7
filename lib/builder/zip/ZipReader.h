#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace vellumry {

// Reads entries of a ZIP container by name. Only names that stay inside the
// container (isContainedName) are looked up.
class ZipReader {
public:
    // Larger entries are refused rather than read into memory.
    static constexpr std::uint64_t MAX_ENTRY_SIZE = 256U * 1024U * 1024U;

    ZipReader() = default;
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // False, with the reason in getErrorMessage, when the file is missing or
    // is not a ZIP container.
    bool open(const std::filesystem::path& path);
    bool isOpen() const { return mArchive != nullptr; }

    bool hasEntry(std::string_view name) const;
    // The entry's bytes; none when there is no such entry, the name is not
    // safe, or the entry cannot be read (the reason in getErrorMessage).
    std::optional<std::string> read(std::string_view name);
    std::vector<std::string> getEntryNames() const;

    const std::string& getErrorMessage() const { return mErrorMessage; }

private:
    zip* mArchive = nullptr;
    std::string mPath;
    std::string mErrorMessage;
};

} // namespace vellumry
