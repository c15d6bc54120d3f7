#pragma once

#include "common/config/ALCImageTransform.h"
#include "scripture/library/ALSBookType.h"

#include <set>
#include <string>
#include <unordered_set>
#include <vector>

// What reading one DOCX part found besides the elements. The handler fills
// it during the reading; the parser keeps it after the handler is gone.
struct ALSDocxReadResults {
    std::unordered_set<std::string> usedCharStyles;
    std::unordered_set<std::string> usedParaStyles;
    std::vector<ALCImageTransform> imageTransforms;
    ALSBookType bookType = ALSBookType::UNDEFINED;
    bool hasVideo = false;
    // The ids a note part took from the main document's relationships, as
    // its own lacked them.
    std::set<std::string> borrowedRelationships;
    // One sentence for each thing of the part that could not be imported
    // (an equation, a chart, content only a newer word processor reads),
    // saying where it stood.
    std::vector<std::string> leftOut;
};
