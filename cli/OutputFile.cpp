#include "OutputFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <ostream>
#include <string>

#include <unistd.h>

#include "common/utils/RegularFile.h"
#include "common/utils/TemporaryFiles.h"
#include "common/utils/TextCompare.h"

namespace vellumry::cli {

namespace {

namespace fs = std::filesystem;

// As the kernel does: more links than this in a row are taken as a loop.
constexpr int kMaxLinks = 40;

std::string describeType(fs::file_type type) {
    switch (type) {
    case fs::file_type::directory:
        return "a folder";
    case fs::file_type::fifo:
        return "a FIFO";
    case fs::file_type::block:
    case fs::file_type::character:
        return "a device";
    case fs::file_type::socket:
        return "a socket";
    default:
        return "not a regular file";
    }
}

// The file that `path` names once its symbolic links are followed, whether
// or not that file exists; none for a loop of links.
std::optional<fs::path> followLinks(fs::path path) {
    for (int i = 0; i < kMaxLinks; ++i) {
        std::error_code error;
        if (fs::symlink_status(path, error).type() != fs::file_type::symlink) {
            return path;
        }
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            return path;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::nullopt;
}

// Whether the program may make files in the folder; says why not on `err`.
bool canWriteIn(const fs::path& folder, const std::string& what, std::ostream& err) {
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        err << what << ": " << std::strerror(errno) << "; nothing was written.\n";
        return false;
    }
    return true;
}

// "The output FILE", naming the file a link leads to.
std::string outputNamed(const fs::path& given, const std::optional<fs::path>& file) {
    return "The output " + given.string() + (file && *file != given ? " (a link to " + file->string() + ")" : "");
}

// The same file, whatever path or link reaches it (a hard link too): false
// when either is missing.
bool isSameFile(const fs::path& one, const fs::path& other) {
    std::error_code error;
    return fs::equivalent(one, other, error);
}

// The reason of the last failed call, or `otherwise` when none is known.
std::string systemReason(int error, std::string_view otherwise) {
    return error != 0 ? std::string(std::strerror(error)) : std::string(otherwise);
}

// The file's bytes written to `out` piece by piece, each write checked: a
// stream copy stops quietly at the first piece that does not go out.
Result copyToStandardOutput(const fs::path& file, std::ostream& out) {
    const OpenedFile bytes = openRegularFile(file);
    if (!bytes.isOpen()) {
        return Result::failed(file.string(), "cannot be read back: " + bytes.reason());
    }
    std::string piece(std::size_t{64} * 1024, '\0');
    for (;;) {
        const long got = readSome(bytes, piece.data(), piece.size());
        if (got < 0) {
            return Result::failed(file.string(), "cannot be read back");
        }
        if (got == 0) {
            break;
        }
        errno = 0;
        out.write(piece.data(), got);
        if (!out) {
            return Result::failed("standard output", systemReason(errno, "cannot be written"));
        }
    }
    errno = 0;
    if (!out.flush()) {
        return Result::failed("standard output", systemReason(errno, "cannot be written"));
    }
    return {};
}

} // namespace

std::optional<OutputFile> checkOutputFile(const fs::path& given, std::ostream& err) {
    if (given == "-") {
        return OutputFile{true, {}};
    }
    const std::optional<fs::path> file = followLinks(given);
    const std::string named = outputNamed(given, file);
    if (!file) {
        err << named << " is a loop of symbolic links; nothing was written.\n";
        return std::nullopt;
    }
    std::error_code error;
    const fs::file_status status = fs::status(*file, error);
    if (status.type() != fs::file_type::regular && status.type() != fs::file_type::not_found) {
        if (status.type() == fs::file_type::none || status.type() == fs::file_type::unknown) {
            err << named << " cannot be reached: " << error.message() << "; nothing was written.\n";
        } else {
            err << named << " is " << describeType(status.type())
                << ", not a file that can be replaced; nothing was written.\n";
        }
        return std::nullopt;
    }
    const fs::path folder = file->has_parent_path() ? file->parent_path() : fs::path(".");
    if (!fs::is_directory(folder, error)) {
        err << "The folder " << folder.string() << " for the output " << given.string()
            << " does not exist; nothing was written.\n";
        return std::nullopt;
    }
    if (!canWriteIn(folder,
                    "The folder " + folder.string() + " for the output " + given.string() + " cannot be written in",
                    err)) {
        return std::nullopt;
    }
    return OutputFile{false, *file};
}

bool leavesInputsAlone(const OutputFile& output, const fs::path& given, std::span<const fs::path> inputs,
                       std::ostream& err) {
    if (output.standardOutput) {
        return true;
    }
    for (const fs::path& input : inputs) {
        if (isSameFile(output.path, input)) {
            err << outputNamed(given, output.path) << " is the input " << input.string()
                << ", which it would replace; nothing was written.\n";
            return false;
        }
    }
    return true;
}

bool leavesEditionFilesAlone(const OutputFile& output, const fs::path& given, const fs::path& assetsFolder,
                             std::span<const std::string_view> ownExtensions,
                             const std::function<bool(std::string_view)>& namedByEdition, std::ostream& err) {
    std::error_code error;
    if (output.standardOutput || !fs::exists(output.path, error)) {
        return true;
    }
    const fs::path assets = fs::canonical(assetsFolder, error);
    if (error) {
        return true;
    }
    for (fs::recursive_directory_iterator entry(assets, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        if (!isSameFile(entry->path(), output.path)) {
            continue;
        }
        const std::string inside = entry->path().lexically_relative(assets).generic_string();
        const std::string extension = entry->path().extension().string();
        const bool ownKind =
            std::ranges::any_of(ownExtensions, [&](std::string_view own) { return equalsIgnoreCase(extension, own); });
        if (ownKind && !namedByEdition(inside)) {
            continue;
        }
        err << outputNamed(given, output.path) << " would replace " << inside << ", a file of the edition in "
            << assetsFolder.string() << "; nothing was written.\n";
        return false;
    }
    return true;
}

bool prepareOutputFolder(const fs::path& folder, std::ostream& err) {
    if (folder == "-") {
        err << "This command writes a folder of files, which standard output cannot take; give a folder.\n";
        return false;
    }
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) {
        err << "The output " << folder.string() << " is not a folder; nothing was written.\n";
        return false;
    }
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error)) {
        err << "The folder " << folder.string() << " cannot be made: " << error.message() << ".\n";
        return false;
    }
    return canWriteIn(folder, "The folder " + folder.string() + " cannot be written in", err);
}

Result writeOutput(const OutputFile& output, std::ostream& out, const std::function<Result(const fs::path&)>& write) {
    if (!output.standardOutput) {
        return write(output.path);
    }
    // Formats that are written whole (a ZIP archive) go through a file of
    // their own in a private temporary folder.
    // Removed on every way out, a stop signal's too.
    const WorkFolder folder(fs::temp_directory_path() / "vellumry-cli-");
    if (!folder.made()) {
        return Result::failed("standard output", std::string("no temporary folder: ") + std::strerror(folder.error()));
    }
    Result result = write(folder.path() / "output");
    if (result) {
        result = copyToStandardOutput(folder.path() / "output", out);
    }
    return result;
}

Result writeStandardOutput(std::ostream& out, std::string_view bytes) {
    errno = 0;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
        return Result::failed("standard output", systemReason(errno, "cannot be written"));
    }
    return {};
}

Result closeStandardOutput() {
    errno = 0;
    std::cout.flush();
    const bool flushed = std::cout.good() && std::fflush(stdout) == 0;
    if (!flushed) {
        return Result::failed("standard output", systemReason(errno, "cannot be written"));
    }
    // A file on some disks takes its last bytes only when it is closed. The
    // buffers are empty, so nothing writes to it afterwards.
    if (::close(STDOUT_FILENO) != 0 && errno != EBADF) {
        return Result::failed("standard output", std::strerror(errno));
    }
    return {};
}

} // namespace vellumry::cli
