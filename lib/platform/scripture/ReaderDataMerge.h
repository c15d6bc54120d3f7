#pragma once

#include "common/utils/Result.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class ALSAnnotation;

// Two copies of one of the reader's data files made one: the entries of
// both, each once, written over the second copy (whole, by replacement).
// The first copy is only read. A copy that cannot be read whole is never
// merged: its parts that no reader can take would be lost.
namespace vellumry::readerdata {

// The annotations of the chapter file `from` that `into` does not hold
// already are added to `into`, after its own. One it holds already is one of
// the same kind on the same verse that the reader would take for the same:
// any bookmark there, any highlight (its colour is `into`'s), a note of the
// same text but for what shows nothing at either end (blanks, zero-width
// spaces), whenever and under whichever title it was made.
Result mergeAnnotationFiles(const std::filesystem::path& from, const std::filesystem::path& into);

// What an edition lacks of the place an annotation is on, in the reader's
// words ("chapter 51 of GEN"); none when it has the place, or cannot tell.
using AnnotationPlaceCheck = std::function<std::optional<std::string>(const ALSAnnotation&)>;

// What became of the annotations of a chapter file on places the edition
// lacks: how many were set apart, with the first lack; or the failure that
// left the file as it was.
struct AnnotationsSetApart {
    Result written;
    std::size_t count = 0;
    std::string firstLack;
};

// Takes the annotations of the chapter file whose places `lacks` names out of
// it into the new file `apart`, and leaves the others (the file goes when
// none is left). A file that cannot be read whole is left as it is.
AnnotationsSetApart setApartAnnotationsWithoutPlace(const std::filesystem::path& file,
                                                    const AnnotationPlaceCheck& lacks,
                                                    const std::filesystem::path& apart);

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
