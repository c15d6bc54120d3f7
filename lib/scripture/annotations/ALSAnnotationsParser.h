#pragma once

#include "common/xml/ALCXmlParser.h"

#include <memory>

class ALSAnnotations;

// Reads the text of one annotation file into the list it is given,
// appending to what the list holds; it never empties it.
class ALSAnnotationsParser : public ALCXmlParser {
public:
    ALSAnnotationsParser() = default;

    // Must be set before parse; the list must outlive the reading.
    void setAnnotations(ALSAnnotations* annotations) { mAnnotations = annotations; }
    ALSAnnotations* getAnnotations() const { return mAnnotations; }

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override;

private:
    ALSAnnotations* mAnnotations = nullptr;
};
