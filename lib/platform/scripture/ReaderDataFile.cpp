#include "platform/scripture/ReaderDataFile.h"

#include "common/utils/AtomicFile.h"
#include "common/utils/ContainedName.h"
#include "common/utils/Log.h"
#include "common/utils/RegularFile.h"

#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace vellumry::readerdata {

namespace {

Result failure(const fs::path& path, std::string message) {
    Result failed = Result::failed(path.string(), std::move(message));
    log::write(failed.describe());
    return failed;
}

bool isDamaged(const fs::path& path, const TextReader& check) {
    return read(path, check) == FileState::DAMAGED;
}

// Keeps a damaged file under a name of its own; success when there is
// nothing to keep.
Result keepIfDamaged(const fs::path& path, const TextReader& check, bool moveAway) {
    return isDamaged(path, check) ? keepAside(path, !moveAway) : Result{};
}

// Creates the folder, runs `keep` and writes the text over the file.
Result replaceFile(const fs::path& path, std::string_view text, const std::function<Result()>& keep) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) {
        return failure(path, "cannot create its folder: " + error.message());
    }
    if (Result kept = keep(); !kept) {
        return kept;
    }
    Result written = writeFileAtomically(path, text);
    if (!written) {
        log::write("Error on save of file: " + written.describe());
    }
    return written;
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
    RegularFileRead file = readRegularFile(path);
    if (file.outcome == RegularFileRead::Outcome::MISSING) {
        return FileState::MISSING;
    }
    if (!file.isRead()) {
        log::write("Damaged file (" + file.reason + "): " + path.string());
        return FileState::DAMAGED;
    }
    if (!reader(std::make_unique<std::istringstream>(std::move(file.bytes)))) {
        log::write("Damaged file, not all of it could be read: " + path.string());
        return FileState::DAMAGED;
    }
    return FileState::READ;
}

Result save(const fs::path& path, std::string_view text, const TextReader& check) {
    return replaceFile(path, text, [&path, &check] { return keepIfDamaged(path, check, false); });
}

Result saveKeepingOld(const fs::path& path, std::string_view text) {
    return replaceFile(path, text, [&path] { return keepAside(path, true); });
}

Result remove(const fs::path& path, const TextReader& check) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error))) {
        return {};
    }
    if (Result kept = keepIfDamaged(path, check, true); !kept || !fs::exists(path, error)) {
        return kept;
    }
    fs::remove(path, error);
    if (error) {
        return failure(path, "cannot delete it: " + error.message());
    }
    return {};
}

Result keepAside(const fs::path& path, bool copy) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(path, error))) {
        return {};
    }
    const fs::path kept = damagedCopyPath(path);
    if (copy) {
        fs::copy_file(path, kept, fs::copy_options::none, error);
    } else {
        fs::rename(path, kept, error);
    }
    if (error) {
        return failure(path, "cannot keep the damaged file: " + error.message());
    }
    log::write("Damaged file kept as " + kept.string());
    return {};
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
