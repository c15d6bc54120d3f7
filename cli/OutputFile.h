#pragma once

#include "common/utils/Result.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>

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

// A folder that a command fills with files, made when it is missing; false
// after saying on `err` why it cannot be used.
bool prepareOutputFolder(const std::filesystem::path& folder, std::ostream& err);

// Writes the output with `write`, which writes a whole file at the path it
// is given: the output file itself, or for standard output a temporary file
// whose bytes are then copied to `out`.
Result writeOutput(const OutputFile& output, std::ostream& out,
                   const std::function<Result(const std::filesystem::path&)>& write);

} // namespace vellumry::cli
