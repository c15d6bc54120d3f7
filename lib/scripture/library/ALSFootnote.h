#pragma once

#include "scripture/library/ALSNote.h"

// A footnote or extended footnote of a chapter page.
class ALSFootnote : public ALSNote {
public:
    ALSFootnote() = default;
};
