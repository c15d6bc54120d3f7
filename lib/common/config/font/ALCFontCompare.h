#pragma once

#include "common/config/font/ALCFont.h"

// The order in which font lists are sorted (see ALCFont::compareTo).
class ALCFontCompare {
public:
    int compare(const ALCFont& a, const ALCFont& b) const { return a.compareTo(b); }
    // As a "less than" for the standard algorithms.
    bool operator()(const ALCFont& a, const ALCFont& b) const { return compare(a, b) < 0; }
};
