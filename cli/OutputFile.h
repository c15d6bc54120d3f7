#pragma once

#include "common/utils/Result.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

namespace vellumry::cli {

// Where a command writes its one file: standard output ("-"), or a regular
// file, existing or new in an existing folder. A symbolic link is followed
// to the file it names, which is written in its place; the link stays.
struct OutputFile {
    bool standardOutput = false;
    std::filesystem::path path; // the file to write, links resolved
};

// The output for a path as the reader gave it, checked before any work
// starts; none after saying on `err` why nothing can be written there (a
// folder, FIFO, device or socket in its place, no folder to hold it).
std::optional<OutputFile> checkOutputFile(const std::filesystem::path& given, std::ostream& err);

// False after saying on `err` that the output is one of the command's
// `inputs`, which writing it would replace: the same file, however it is
// reached (a link, another name of the folder, a hard link).
bool leavesInputsAlone(const OutputFile& output, const std::filesystem::path& given,
                       std::span<const std::filesystem::path> inputs, std::ostream& err);

// False after saying on `err` that the output would replace a file of the
// edition in `assetsFolder`, reached by whatever path or link (a hard link
// too): inside it only a new file is written, or one of the kinds of file
// the command writes (`ownExtensions`, ".html") that the edition does not
// itself name (`namedByEdition`, given the file's path inside the folder:
// a book, whatever its kind).
bool leavesEditionFilesAlone(const OutputFile& output, const std::filesystem::path& given,
                             const std::filesystem::path& assetsFolder, std::span<const std::string_view> ownExtensions,
                             const std::function<bool(std::string_view)>& namedByEdition, std::ostream& err);

// A folder that a command fills with files, made when it is missing; false
// after saying on `err` why it cannot be used.
bool prepareOutputFolder(const std::filesystem::path& folder, std::ostream& err);

// Writes `bytes` to standard output and flushes it: a failure with the
// system's reason when they did not all go out (a full disk, a closed pipe).
Result writeStandardOutput(std::ostream& out, std::string_view bytes);

// Writes the output with `write`, which writes a whole file at the path it
// is given: the output file itself, or for standard output a temporary file
// whose bytes are then copied to `out`.
Result writeOutput(const OutputFile& output, std::ostream& out,
                   const std::function<Result(const std::filesystem::path&)>& write);

// Flushes and closes the program's standard output once a command is done;
// a failure with the reason when what it wrote there was lost.
Result closeStandardOutput();

} // namespace vellumry::cli
