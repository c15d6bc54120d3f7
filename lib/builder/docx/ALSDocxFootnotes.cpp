/*
 * Finds a footnote by walking the list in order, so a repeated id yields the earlier note.
 */
#include "builder/docx/ALSDocxFootnotes.h"

#include "common/utils/TextCompare.h"

const ALSDocxFootnote* ALSDocxFootnotes::getFromId(std::string_view id) const {
    for (const ALSDocxFootnote& footnote : mFootnotes) {
        if (vellumry::equalsIgnoreCase(footnote.getId(), id)) {
            return &footnote;
        }
    }
    return nullptr;
}
