#pragma once

#include "common/utils/Result.h"

#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The files of the reader's own data (a chapter's annotations, the reading
// history): read whole, replaced whole, and never lost. A file that exists
// but cannot be read to its end, or holds parts that the reader leaves out,
// is damaged: before anything replaces or
// removes it, it is kept beside itself as "NAME.damaged" (or
// "NAME.damaged-2", ...), so that the part no reader could take is still
// there for the reader or for support.
namespace vellumry::readerdata {

// What reading a file found.
enum class FileState {
    MISSING, // no file: nothing was read
    READ,    // the whole file was read
    DAMAGED, // not all of it could be read (a fault cut it short, or it holds
             // parts this program cannot keep); what could be was; logged
    REFUSED, // the name would lead out of the folder; logged, nothing read
    UNSAVED, // not read: the model holds changes that its last save could
             // not write, newer than the file
};

// Reads the whole text of a file, from the stream it is given, into a model;
// true when the text was read to its end. The file is streamed, so that
// reading it takes memory in proportion to what the model keeps, not to the
// size of the file.
using TextReader = std::function<bool(std::unique_ptr<std::istream> input)>;

// The folder and the name joined; none (with a log line) for a name that is
// not a plain file name inside the folder (isContainedFileName).
std::optional<std::filesystem::path> pathInFolder(std::string_view folder, std::string_view name);

// Hands the file's text to the reader.
FileState read(const std::filesystem::path& path, const TextReader& reader);

// Creates the folder when it is missing, keeps a damaged file (as `check`
// finds it) beside itself, then replaces the file with the text all at once.
// On failure the old file stays as it was.
Result save(const std::filesystem::path& path, std::string_view text, const TextReader& check);
// The same, keeping the file beside itself first whatever `check` finds:
// for a file that could not be read whole when it was opened, even when it
// reads well by now.
Result saveKeepingOld(const std::filesystem::path& path, std::string_view text);

// Deletes the file; a damaged one is kept beside itself instead. A file that
// is not there is removed already.
Result remove(const std::filesystem::path& path, const TextReader& check);

// Keeps the file under the first free name of a damaged copy, moved there
// or, with `copy`, copied; logged. Success when there is no file.
Result keepAside(const std::filesystem::path& path, bool copy = false);

// The names a damaged copy of the file would take, first free one.
std::filesystem::path damagedCopyPath(const std::filesystem::path& path);

} // namespace vellumry::readerdata
