#pragma once

#include "common/xml/ALCXmlParser.h"

#include <cstddef>
#include <memory>

class ALSAnnotations;

// Reads the text of one annotation file into the list it is given,
// appending to what the list holds; it never empties it. Annotations it
// cannot take whole are counted, so that a file holding them is kept before
// anything replaces it.
class ALSAnnotationsParser : public ALCXmlParser {
public:
    ALSAnnotationsParser() = default;

    // Must be set before parse; the list must outlive the reading.
    void setAnnotations(ALSAnnotations* annotations) { mAnnotations = annotations; }
    ALSAnnotations* getAnnotations() const { return mAnnotations; }
    // The annotations of the last parse that were left out, or kept in part
    // only (no type, a type this program does not know, a date it cannot read).
    std::size_t getLeftOutItems() const { return mLeftOutItems; }

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override;

private:
    ALSAnnotations* mAnnotations = nullptr;
    std::size_t mLeftOutItems = 0;
};
