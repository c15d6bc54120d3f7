#pragma once

#include "scripture/library/ALSNote.h"

// A cross-reference or extended cross-reference of a chapter page.
class ALSCrossRef : public ALSNote {
public:
    ALSCrossRef() = default;
};
