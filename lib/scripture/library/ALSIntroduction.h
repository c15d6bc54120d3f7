#pragma once

#include "scripture/library/ALSChapter.h"

// A book's introduction: a chapter numbered 0 at index 0.
class ALSIntroduction : public ALSChapter {
public:
    ALSIntroduction() : ALSChapter(0, 0) { setIntroduction(true); }
};
