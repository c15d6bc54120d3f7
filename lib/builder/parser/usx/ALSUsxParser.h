#pragma once

#include "common/xml/ALCXmlParser.h"

#include <memory>

class ALSMarkers;
class ALSUsxBook;

// Reads one USX file into a book. Set the book and the marker table (which
// places the paragraphs before the first chapter), then the input, then parse.
class ALSUsxParser : public ALCXmlParser {
public:
    ALSUsxParser() = default;

    void setBook(ALSUsxBook* book) { mBook = book; }
    void setMarkers(const ALSMarkers* markers) { mMarkers = markers; }

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override;

private:
    ALSUsxBook* mBook = nullptr;
    const ALSMarkers* mMarkers = nullptr;
};
