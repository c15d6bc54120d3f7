#include "builder/zip/FileZipSource.h"

#include "common/utils/RegularFile.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <zip.h>

namespace vellumry {

struct FileZipSource::State {
    std::filesystem::path path;
    OpenedFile file;
    zip_error_t error{};
    std::string failure;
};

namespace {

zip_int64_t fail(zip_error_t& error, int code, int systemError) {
    zip_error_set(&error, code, systemError);
    return -1;
}

} // namespace

FileZipSource::FileZipSource(std::filesystem::path path) : mState(std::make_unique<State>()) {
    mState->path = std::move(path);
    zip_error_init(&mState->error);
}

FileZipSource::~FileZipSource() {
    if (mState) {
        zip_error_fini(&mState->error);
    }
}

FileZipSource::FileZipSource(FileZipSource&&) noexcept = default;

const std::filesystem::path& FileZipSource::path() const {
    return mState->path;
}

const std::string& FileZipSource::failure() const {
    return mState->failure;
}

zip_source* FileZipSource::sourceFor(zip* archive) {
    const auto callback = [](void* userData, void* data, zip_uint64_t length, zip_source_cmd_t command) -> zip_int64_t {
        auto& state = *static_cast<State*>(userData);
        switch (command) {
        case ZIP_SOURCE_OPEN:
            state.file = openRegularFile(state.path);
            if (!state.file.isOpen()) {
                state.failure = state.file.reason();
                return fail(state.error, ZIP_ER_OPEN, 0);
            }
            return 0;
        case ZIP_SOURCE_READ: {
            const long got = readSome(state.file, static_cast<char*>(data), static_cast<std::size_t>(length));
            if (got < 0) {
                const int error = errno;
                state.failure = std::string("the file could not be read to its end: ") + std::strerror(error);
                return fail(state.error, ZIP_ER_READ, error);
            }
            return got;
        }
        case ZIP_SOURCE_CLOSE:
            state.file.close();
            return 0;
        case ZIP_SOURCE_STAT: {
            // The entry keeps the file's time; its size is known once read.
            auto* stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &state.error);
            if (stat == nullptr) {
                return -1;
            }
            zip_stat_init(stat);
            struct stat info {};
            if (::stat(state.path.c_str(), &info) == 0) {
                stat->mtime = info.st_mtime;
                stat->valid |= ZIP_STAT_MTIME;
            }
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&state.error, data, length);
        case ZIP_SOURCE_FREE:
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_READABLE;
        default:
            return fail(state.error, ZIP_ER_OPNOTSUPP, 0);
        }
    };
    return zip_source_function(archive, callback, mState.get());
}

} // namespace vellumry
