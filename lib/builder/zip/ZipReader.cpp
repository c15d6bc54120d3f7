#include "builder/zip/ZipReader.h"

#include "common/utils/ContainedName.h"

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
    int errorCode = 0;
    mArchive = zip_open(mPath.c_str(), ZIP_RDONLY, &errorCode);
    if (mArchive == nullptr) {
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        mErrorMessage = "Cannot open " + mPath + ": " + zip_error_strerror(&error);
        zip_error_fini(&error);
        return false;
    }
    return true;
}

bool ZipReader::hasEntry(std::string_view name) const {
    if (mArchive == nullptr || !isContainedName(name)) {
        return false;
    }
    return zip_name_locate(mArchive, std::string(name).c_str(), ZIP_FL_ENC_GUESS) >= 0;
}

std::optional<std::string> ZipReader::read(std::string_view name) {
    if (mArchive == nullptr || !isContainedName(name)) {
        return std::nullopt;
    }
    const std::string entryName(name);
    const zip_int64_t index = zip_name_locate(mArchive, entryName.c_str(), ZIP_FL_ENC_GUESS);
    if (index < 0) {
        return std::nullopt;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(mArchive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > MAX_ENTRY_SIZE) {
        mErrorMessage = "Cannot read " + entryName + " in " + mPath;
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(mArchive, static_cast<zip_uint64_t>(index), 0);
    if (file == nullptr) {
        mErrorMessage = "Cannot read " + entryName + " in " + mPath + ": " + zip_strerror(mArchive);
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const zip_int64_t count = zip_fread(file, bytes.data() + filled, bytes.size() - filled);
        if (count <= 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    zip_fclose(file);
    if (filled != bytes.size()) {
        mErrorMessage = "Cannot read " + entryName + " in " + mPath;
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

} // namespace vellumry
