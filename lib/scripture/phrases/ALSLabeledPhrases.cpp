/*
 * Finds phrases by linear search; the returned pointer leads into the vector, so adding phrases
 * may invalidate it.
 */
#include "scripture/phrases/ALSLabeledPhrases.h"

const ALSLabeledPhrase* ALSLabeledPhrases::getFromLabel(std::string_view label) const {
    for (const ALSLabeledPhrase& phrase : mPhrases) {
        if (phrase.getLabel() == label) {
            return &phrase;
        }
    }
    return nullptr;
}
