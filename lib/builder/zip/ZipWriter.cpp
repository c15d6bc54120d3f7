#include "builder/zip/ZipWriter.h"

#include "builder/zip/FileZipSource.h"
#include "common/utils/ContainedName.h"
#include "common/utils/Log.h"
#include "common/utils/RegularFile.h"
#include "common/utils/TemporaryFiles.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include <zip.h>

namespace vellumry {

namespace {

std::string archiveError(zip_t* archive) {
    const char* text = zip_strerror(archive);
    return text != nullptr ? std::string(text) : std::string("unknown error");
}

} // namespace

bool ZipWriter::add(std::string_view name, Entry entry) {
    if (!isContainedName(name)) {
        log::write("Refused ZIP entry name: " + std::string(name));
        return false;
    }
    if (mNames.contains(std::string(name))) {
        log::write("Duplicate ZIP entry name: " + std::string(name));
        return false;
    }
    entry.name = std::string(name);
    mNames.insert(entry.name);
    mEntries.push_back(std::move(entry));
    return true;
}

bool ZipWriter::addEntry(std::string_view name, std::string bytes, Compression compression) {
    Entry entry;
    entry.bytes = std::move(bytes);
    entry.compression = compression;
    return add(name, std::move(entry));
}

bool ZipWriter::addBorrowedEntry(std::string_view name, std::string_view bytes, Compression compression) {
    Entry entry;
    entry.borrowed = bytes;
    entry.compression = compression;
    return add(name, std::move(entry));
}

bool ZipWriter::addFile(std::string_view name, const std::filesystem::path& source, Compression compression) {
    if (const OpenedFile file = openRegularFile(source); !file.isOpen()) {
        log::write("Cannot read file for ZIP entry: " + source.string() + ": " + file.reason());
        return false;
    }
    Entry entry;
    entry.file = source;
    entry.compression = compression;
    return add(name, std::move(entry));
}

Result ZipWriter::write(const std::filesystem::path& path) const {
    // The archive is made in a private folder beside its place, where the
    // ZIP library keeps its own work files too: one folder to remove,
    // whether the work fails or the program is stopped meanwhile.
    const std::filesystem::path parent = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const WorkFolder folder(parent / ("." + path.filename().string() + ".part-"));
    if (!folder.made()) {
        return Result::failed(path.string(),
                              std::string("cannot make a folder beside it: ") + std::strerror(folder.error()));
    }
    Result result = writeArchive(folder.path() / path.filename(), path);
    if (result) {
        std::error_code renameError;
        std::filesystem::rename(folder.path() / path.filename(), path, renameError);
        if (renameError) {
            result = Result::failed(path.string(), "cannot write: " + renameError.message());
        }
    }
    return result;
}

Result ZipWriter::writeArchive(const std::filesystem::path& temporary, const std::filesystem::path& path) const {
    int errorCode = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode);
    if (archive == nullptr) {
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        Result result = Result::failed(path.string(), std::string("cannot create: ") + zip_error_strerror(&error));
        zip_error_fini(&error);
        return result;
    }
    // Buffers stay with this writer (or its caller) until zip_close has
    // read them; a file is opened and read by zip_close in pieces.
    std::vector<FileZipSource> files;
    files.reserve(mEntries.size());
    for (const Entry& entry : mEntries) {
        zip_source_t* source = nullptr;
        if (!entry.file.empty()) {
            source = files.emplace_back(entry.file).sourceFor(archive);
        } else if (entry.borrowed.data() != nullptr) {
            source = zip_source_buffer(archive, entry.borrowed.data(), entry.borrowed.size(), 0);
        } else {
            source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        }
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
        const auto unread = std::find_if(files.begin(), files.end(),
                                         [](const FileZipSource& file) { return !file.failure().empty(); });
        Result result = unread != files.end()
                            ? Result::failed(path.string(), "cannot read " + unread->path().string() + ": " +
                                                                unread->failure())
                            : Result::failed(path.string(), "cannot write: " + archiveError(archive));
        zip_discard(archive);
        return result;
    }
    return {};
}

} // namespace vellumry
