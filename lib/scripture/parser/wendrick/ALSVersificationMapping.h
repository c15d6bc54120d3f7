#pragma once

#include "scripture/library/ALSReference.h"

#include <utility>

// A verse or verse run of this versification and the run it corresponds to in
// the original versification. The runs are taken to have the same length and
// to correspond verse by verse from their first verses.
class ALSVersificationMapping {
public:
    ALSVersificationMapping(ALSReference reference1, ALSReference reference2)
        : mRef1(std::move(reference1)), mRef2(std::move(reference2)) {}

    const ALSReference& getReference1() const { return mRef1; }
    const ALSReference& getReference2() const { return mRef2; }

private:
    ALSReference mRef1;
    ALSReference mRef2;
};
