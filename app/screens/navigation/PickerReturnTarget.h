#pragma once

#include <string_view>

namespace vellumry::screens {
struct Segue;
}

namespace vellumry::navigation {

class BookCollectionViewController;
class ChapterCollectionViewController;

// What the book, chapter and verse pickers hand back to the reading screen:
// one operation per return, named after its unwind action. Each reads what
// it needs from the picker that left (its bookIndex, selectedChapter and
// selectedVerse); the picker closes itself afterwards.
class PickerReturnTarget {
public:
    virtual ~PickerReturnTarget() = default;

    // "selectBook:" from "unwindBook".
    virtual void selectBook(const BookCollectionViewController& source) = 0;
    // "selectChapter:" from "unwindChapter".
    virtual void selectChapter(const ChapterCollectionViewController& source) = 0;
    // "selectIntroduction:" from "unwindIntroduction"; nothing to read.
    virtual void selectIntroduction() = 0;
    // "selectBookAndChapter:" from "unwindBookAndChapter".
    virtual void selectBookAndChapter(const ChapterCollectionViewController& source) = 0;
    // "selectBookAndIntroduction:" from "unwindBookAndIntroduction".
    virtual void selectBookAndIntroduction(const ChapterCollectionViewController& source) = 0;
};

// Whether the unwind action is one of the pickers' returns; a screen that
// implements the target answers its canPerformUnwind with this.
bool isPickerReturnAction(std::string_view action);

// Runs the return that the unwind action names on the target, with the
// picker that left as its source; a screen that implements the target calls
// this from its performUnwind. False, and nothing run, for another action or
// a source that is not the picker the action expects.
bool deliverPickerReturn(PickerReturnTarget& target, std::string_view action, const screens::Segue& segue);

} // namespace vellumry::navigation
