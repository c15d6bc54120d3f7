#include "platform/scripture/ReaderDataFile.h"

#include "common/ALCFileManagerCommon.h"
#include "common/utils/ContainedName.h"
#include "common/utils/Log.h"

#include <system_error>

namespace fs = std::filesystem;

namespace vellumry::readerdata {

namespace {

FileWriteResult failure(std::string message) {
    log::write(message);
    return {false, std::move(message)};
}

bool isDamaged(const fs::path& path, const TextReader& check) {
    return read(path, check) == FileState::DAMAGED;
}

// Keeps a damaged file under a name of its own; success when there is
// nothing to keep.
FileWriteResult keepIfDamaged(const fs::path& path, const TextReader& check, bool moveAway) {
    if (!isDamaged(path, check)) {
        return {true, {}};
    }
    const fs::path kept = damagedCopyPath(path);
    std::error_code error;
    if (moveAway) {
        fs::rename(path, kept, error);
    } else {
        fs::copy_file(path, kept, fs::copy_options::none, error);
    }
    if (error) {
        return failure("Cannot keep the damaged file " + path.string() + ": " + error.message());
    }
    log::write("Damaged file kept as " + kept.string());
    return {true, {}};
}

} // namespace

std::optional<fs::path> pathInFolder(std::string_view folder, std::string_view name) {
    std::optional<fs::path> path = containedFilePath(fs::path(folder), name);
    if (!path) {
        log::write("Refused file name outside its folder: " + std::string(name));
    }
    return path;
}

FileState read(const fs::path& path, const TextReader& reader) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) {
        return FileState::MISSING;
    }
    if (!fs::is_regular_file(status)) {
        log::write("Damaged file (not a plain file): " + path.string());
        return FileState::DAMAGED;
    }
    const std::string text = ALCFileManagerCommon::loadExternalFileToStringBuilder(path.string());
    if (!reader(text)) {
        log::write("Damaged file, read as far as it could be: " + path.string());
        return FileState::DAMAGED;
    }
    return FileState::READ;
}

FileWriteResult save(const fs::path& path, std::string_view text, const TextReader& check) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) {
        return failure("Cannot create the folder of " + path.string() + ": " + error.message());
    }
    if (FileWriteResult kept = keepIfDamaged(path, check, false); !kept) {
        return kept;
    }
    FileWriteResult written = writeFileAtomically(path, text);
    if (!written) {
        log::write("Error on save of file: " + written.error);
    }
    return written;
}

FileWriteResult remove(const fs::path& path, const TextReader& check) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error))) {
        return {true, {}};
    }
    if (FileWriteResult kept = keepIfDamaged(path, check, true); !kept || !fs::exists(path, error)) {
        return kept;
    }
    fs::remove(path, error);
    if (error) {
        return failure("Cannot delete " + path.string() + ": " + error.message());
    }
    return {true, {}};
}

fs::path damagedCopyPath(const fs::path& path) {
    fs::path candidate = path;
    candidate += ".damaged";
    std::error_code error;
    for (int number = 2; fs::exists(fs::symlink_status(candidate, error)); ++number) {
        candidate = path;
        candidate += ".damaged-" + std::to_string(number);
    }
    return candidate;
}

} // namespace vellumry::readerdata
