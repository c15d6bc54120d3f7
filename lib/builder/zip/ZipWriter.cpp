#include "builder/zip/ZipWriter.h"

#include "common/utils/ContainedName.h"
#include "common/utils/Log.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <zip.h>

namespace vellumry {

namespace {

std::string archiveError(zip_t* archive) {
    const char* text = zip_strerror(archive);
    return text != nullptr ? std::string(text) : std::string("unknown error");
}

} // namespace

bool ZipWriter::hasEntry(std::string_view name) const {
    for (const Entry& entry : mEntries) {
        if (entry.name == name) {
            return true;
        }
    }
    return false;
}

bool ZipWriter::addEntry(std::string_view name, std::string bytes, Compression compression) {
    if (!isContainedName(name)) {
        log::write("Refused ZIP entry name: " + std::string(name));
        return false;
    }
    if (hasEntry(name)) {
        log::write("Duplicate ZIP entry name: " + std::string(name));
        return false;
    }
    mEntries.push_back({std::string(name), std::move(bytes), compression});
    return true;
}

bool ZipWriter::addFile(std::string_view name, const std::filesystem::path& source, Compression compression) {
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        log::write("Cannot read file for ZIP entry: " + source.string());
        return false;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        log::write("Cannot read file for ZIP entry: " + source.string());
        return false;
    }
    return addEntry(name, std::move(bytes), compression);
}

Result ZipWriter::write(const std::filesystem::path& path) const {
    const std::filesystem::path temporary = path.string() + ".part";
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);

    int errorCode = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode);
    if (archive == nullptr) {
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        Result result = Result::failed(path.string(), std::string("cannot create: ") + zip_error_strerror(&error));
        zip_error_fini(&error);
        return result;
    }
    for (const Entry& entry : mEntries) {
        // The buffer stays with this writer until zip_close has read it.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        if (source == nullptr) {
            Result result = Result::failed(path.string(), "cannot write: " + archiveError(archive));
            zip_discard(archive);
            return result;
        }
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            Result result = Result::failed(path.string(), "cannot write: " + archiveError(archive));
            zip_discard(archive);
            return result;
        }
        const zip_int32_t method = entry.compression == Compression::STORED ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, 0) != 0) {
            Result result = Result::failed(path.string(), "cannot write: " + archiveError(archive));
            zip_discard(archive);
            return result;
        }
    }
    if (zip_close(archive) != 0) {
        Result result = Result::failed(path.string(), "cannot write: " + archiveError(archive));
        zip_discard(archive);
        std::filesystem::remove(temporary, ignored);
        return result;
    }
    std::error_code renameError;
    std::filesystem::rename(temporary, path, renameError);
    if (renameError) {
        std::filesystem::remove(temporary, ignored);
        return Result::failed(path.string(), "cannot write: " + renameError.message());
    }
    return {};
}

} // namespace vellumry
