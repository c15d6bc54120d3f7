#pragma once

#include "common/utils/Result.h"

#include <string>

class ALSSelectedTextItems;

namespace vellumry::annotations {

// What the note editor tells the screen that opened it: one of these when
// the reader saves or deletes the note, none when the reader goes back.
class EditNoteDelegate {
public:
    virtual ~EditNoteDelegate() = default;

    // A new note was saved for these verses; the editor stored nothing. The
    // answer says whether the note is stored now: when it is not, the screen
    // keeps no trace of it, and the editor stays with its text and the reason.
    virtual Result noteAdded(const std::string& text, const ALSSelectedTextItems& items) = 0;
    // An existing note was saved; the editor has stored its new text.
    virtual void noteUpdated() = 0;
    // The note was deleted (a new one: not made); the editor has removed it.
    virtual void noteDeleted() = 0;
};

} // namespace vellumry::annotations
