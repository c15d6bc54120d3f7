#pragma once

#include "scripture/library/ALSReference.h"
#include "scripture/library/ALSSelectedTextItems.h"

#include <memory>
#include <optional>

class ALSAnnotation;

namespace vellumry::annotations {

class EditNoteDelegate;

// What an opener gives the note editor before it shows. Screens that reach
// the editor only by its scene id set it up through this.
class NoteEditor {
public:
    virtual ~NoteEditor() = default;

    // A new note, with an empty text, for these verses (none when there was
    // no page to take them from), going to `reference` (the first verse's).
    virtual void editNewNote(std::optional<ALSSelectedTextItems> items, std::optional<ALSReference> reference,
                             EditNoteDelegate* delegate) = 0;
    // An existing note, shown with its text.
    virtual void editNote(std::shared_ptr<ALSAnnotation> annotation, EditNoteDelegate* delegate) = 0;
};

} // namespace vellumry::annotations
