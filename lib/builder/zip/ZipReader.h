#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace vellumry {

// Reads entries of a ZIP container by name. Only names that stay inside the
// container (isContainedName) are looked up.
//
// The sizes that the container's directory declares are never trusted to
// size memory: memory grows only with the bytes actually inflated. An entry
// that declares more than its limit is refused before it is inflated, and one
// that gives more than its limit, or more than it declares (a damaged or
// forged entry), is refused as soon as it does.
class ZipReader {
public:
    // Larger entries are refused rather than read into memory.
    static constexpr std::uint64_t MAX_ENTRY_SIZE = 256U * 1024U * 1024U;

    // An entry's bytes as a stream, read from the container as the reader
    // asks for them. Past `limit` bytes the stream fails, and
    // exceededLimit() says why; past the size the entry declares it fails
    // as damaged.
    class EntryStream : public std::istream {
    public:
        ~EntryStream() override;
        bool exceededLimit() const;
        // The container could not give the bytes (damaged data).
        bool failed() const;
        // Called with the number of bytes inflated so far each time the
        // stream takes a piece from the container.
        void setProgress(std::function<void(std::uint64_t)> progress);

    private:
        friend class ZipReader;
        class Buffer;
        explicit EntryStream(std::unique_ptr<Buffer> buffer);
        std::unique_ptr<Buffer> mBuffer;
    };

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
    std::optional<std::string> read(std::string_view name, std::uint64_t limit = MAX_ENTRY_SIZE);
    // The entry as a stream; none as for read, or when the entry declares
    // more than `limit` bytes. The stream must not outlive the reader.
    std::unique_ptr<EntryStream> openStream(std::string_view name, std::uint64_t limit = MAX_ENTRY_SIZE);
    std::vector<std::string> getEntryNames() const;
    // The size the container's directory declares for the entry: for telling
    // progress only, never for sizing memory. None when there is no entry.
    std::optional<std::uint64_t> getDeclaredSize(std::string_view name) const;

    const std::string& getErrorMessage() const { return mErrorMessage; }

private:
    // "NAME in FILE is larger than the LIMIT an entry may have".
    std::string tooLarge(std::string_view name, std::uint64_t limit) const;

    zip* mArchive = nullptr;
    std::string mPath;
    std::string mErrorMessage;
};

} // namespace vellumry
