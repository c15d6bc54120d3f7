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
// already are added to `into`, after its own. One it holds already is one of
// the same kind on the same verse that the reader would take for the same:
// any bookmark there, a highlight of the same colour, a note of the same
// text, whenever and under whichever title it was made.
Result mergeAnnotationFiles(const std::filesystem::path& from, const std::filesystem::path& into);

// The items of both history files in the order of their dates, an item that
// both hold (the same date and place) once; of more than a history keeps,
// the newest.
Result mergeHistoryFiles(const std::filesystem::path& from, const std::filesystem::path& into);

// Whether the file reads whole as a chapter's annotations, or as a history;
// a failure, with the reason, when it does not. A missing file reads as
// nothing.
Result readsAsAnnotations(const std::filesystem::path& file);
Result readsAsHistory(const std::filesystem::path& file);

// How many items the history file holds; 0 without one, none when it cannot
// be read whole.
std::optional<std::size_t> historyItemCount(const std::filesystem::path& file);

} // namespace vellumry::readerdata
