#pragma once

#include "common/utils/Result.h"

#include <cstddef>
#include <filesystem>
#include <optional>

// Two copies of one of the reader's data files made one: the entries of
// both, each once, written over the second copy (whole, by replacement).
// The first copy is only read. A copy that cannot be read whole is never
// merged: its parts that no reader can take would be lost.
namespace vellumry::readerdata {

// The annotations of the chapter file `from` that `into` does not hold
// already (the same type, verse, colour, date, title and text) are added to
// `into`, after its own.
Result mergeAnnotationFiles(const std::filesystem::path& from, const std::filesystem::path& into);

// The items of both history files in the order of their dates, an item that
// both hold (the same date and place) once; of more than a history keeps,
// the newest.
Result mergeHistoryFiles(const std::filesystem::path& from, const std::filesystem::path& into);

// How many items the history file holds; 0 without one, none when it cannot
// be read whole.
std::optional<std::size_t> historyItemCount(const std::filesystem::path& file);

} // namespace vellumry::readerdata
