#include "builder/zip/ZipReader.h"

#include "common/utils/ContainedName.h"
#include "common/utils/RegularFile.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include <zip.h>

namespace vellumry {

ZipReader::~ZipReader() {
    if (mArchive != nullptr) {
        zip_discard(mArchive);
    }
}

bool ZipReader::open(const std::filesystem::path& path) {
    if (mArchive != nullptr) {
        zip_discard(mArchive);
        mArchive = nullptr;
    }
    mPath = path.string();
    // Only a file is opened: a FIFO would keep the reading waiting.
    OpenedFile file = openRegularFile(path);
    if (!file.isOpen()) {
        mErrorMessage = "Cannot open " + mPath + ": " + file.reason();
        return false;
    }
    FILE* stream = ::fdopen(file.descriptor(), "rb");
    if (stream == nullptr) {
        mErrorMessage = "Cannot open " + mPath + ": " + std::strerror(errno);
        return false;
    }
    file.release();
    zip_error_t error;
    zip_error_init(&error);
    // The source closes the stream when it goes, with the archive or here.
    zip_source_t* source = zip_source_filep_create(stream, 0, -1, &error);
    if (source == nullptr) {
        std::fclose(stream);
    } else {
        mArchive = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (mArchive == nullptr) {
            zip_source_free(source);
        }
    }
    if (mArchive == nullptr) {
        mErrorMessage = "Cannot open " + mPath + ": " + zip_error_strerror(&error);
    }
    zip_error_fini(&error);
    return mArchive != nullptr;
}

bool ZipReader::hasEntry(std::string_view name) const {
    if (mArchive == nullptr || !isContainedName(name)) {
        return false;
    }
    return zip_name_locate(mArchive, std::string(name).c_str(), ZIP_FL_ENC_GUESS) >= 0;
}

namespace {

constexpr std::size_t kChunk = 64 * 1024;

std::string sizeText(std::uint64_t bytes) {
    constexpr std::uint64_t kMegabyte = 1024U * 1024U;
    return bytes >= kMegabyte ? std::to_string(bytes / kMegabyte) + " MB" : std::to_string(bytes) + " bytes";
}

} // namespace

// Inflates the entry a chunk at a time, counting the bytes it hands out.
class ZipReader::EntryStream::Buffer : public std::streambuf {
public:
    Buffer(zip_file_t* file, std::uint64_t limit, std::uint64_t declared)
        : mFile(file), mLimit(limit), mDeclared(declared) {}
    ~Buffer() override { zip_fclose(mFile); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    bool exceededLimit() const { return mExceeded; }
    bool failed() const { return mFailed; }
    void setProgress(std::function<void(std::uint64_t)> progress) { mProgress = std::move(progress); }

protected:
    int_type underflow() override {
        if (gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        if (mExceeded || mFailed) {
            return traits_type::eof();
        }
        const zip_int64_t count = zip_fread(mFile, mChunk.data(), mChunk.size());
        if (count < 0) {
            mFailed = true;
            return traits_type::eof();
        }
        if (count == 0) {
            return traits_type::eof();
        }
        mRead += static_cast<std::uint64_t>(count);
        if (mRead > mLimit) {
            mExceeded = true;
            return traits_type::eof();
        }
        if (mRead > mDeclared) {
            mFailed = true;
            return traits_type::eof();
        }
        setg(mChunk.data(), mChunk.data(), mChunk.data() + count);
        if (mProgress) {
            mProgress(mRead);
        }
        return traits_type::to_int_type(*gptr());
    }

private:
    zip_file_t* mFile;
    std::uint64_t mLimit;
    std::uint64_t mDeclared;
    std::uint64_t mRead = 0;
    bool mExceeded = false;
    bool mFailed = false;
    std::function<void(std::uint64_t)> mProgress;
    std::array<char, kChunk> mChunk{};
};

ZipReader::EntryStream::EntryStream(std::unique_ptr<Buffer> buffer)
    : std::istream(buffer.get()), mBuffer(std::move(buffer)) {}

ZipReader::EntryStream::~EntryStream() = default;

bool ZipReader::EntryStream::exceededLimit() const {
    return mBuffer->exceededLimit();
}

bool ZipReader::EntryStream::failed() const {
    return mBuffer->failed();
}

void ZipReader::EntryStream::setProgress(std::function<void(std::uint64_t)> progress) {
    mBuffer->setProgress(std::move(progress));
}

std::unique_ptr<ZipReader::EntryStream> ZipReader::openStream(std::string_view name, std::uint64_t limit) {
    if (mArchive == nullptr || !isContainedName(name)) {
        return nullptr;
    }
    const std::string entryName(name);
    const zip_int64_t index = zip_name_locate(mArchive, entryName.c_str(), ZIP_FL_ENC_GUESS);
    if (index < 0) {
        return nullptr;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    const bool declares =
        zip_stat_index(mArchive, static_cast<zip_uint64_t>(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) != 0;
    const std::uint64_t declared = declares ? stat.size : std::numeric_limits<std::uint64_t>::max();
    if (declared > limit) {
        mErrorMessage = tooLarge(entryName, limit);
        return nullptr;
    }
    zip_file_t* file = zip_fopen_index(mArchive, static_cast<zip_uint64_t>(index), 0);
    if (file == nullptr) {
        mErrorMessage = "Cannot read " + entryName + " in " + mPath + ": " + zip_strerror(mArchive);
        return nullptr;
    }
    return std::unique_ptr<EntryStream>(new EntryStream(std::make_unique<EntryStream::Buffer>(file, limit, declared)));
}

std::string ZipReader::tooLarge(std::string_view name, std::uint64_t limit) const {
    return std::string(name) + " in " + mPath + " is larger than the " + sizeText(limit) + " an entry may have";
}

std::optional<std::string> ZipReader::read(std::string_view name, std::uint64_t limit) {
    std::unique_ptr<EntryStream> stream = openStream(name, limit);
    if (!stream) {
        return std::nullopt;
    }
    // Grown with what is inflated, never sized by what the directory claims.
    std::string bytes;
    std::array<char, kChunk> chunk{};
    while (stream->read(chunk.data(), chunk.size()) || stream->gcount() > 0) {
        bytes.append(chunk.data(), static_cast<std::size_t>(stream->gcount()));
    }
    if (stream->exceededLimit()) {
        mErrorMessage = tooLarge(name, limit);
        return std::nullopt;
    }
    if (stream->failed() || stream->bad()) {
        mErrorMessage = "Cannot read " + std::string(name) + " in " + mPath;
        return std::nullopt;
    }
    return bytes;
}

std::vector<std::string> ZipReader::getEntryNames() const {
    std::vector<std::string> names;
    if (mArchive == nullptr) {
        return names;
    }
    const zip_int64_t count = zip_get_num_entries(mArchive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(mArchive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (name != nullptr) {
            names.emplace_back(name);
        }
    }
    return names;
}

std::optional<std::uint64_t> ZipReader::getDeclaredSize(std::string_view name) const {
    if (mArchive == nullptr || !isContainedName(name)) {
        return std::nullopt;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(mArchive, std::string(name).c_str(), ZIP_FL_ENC_GUESS, &stat) != 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0) {
        return std::nullopt;
    }
    return stat.size;
}

} // namespace vellumry
