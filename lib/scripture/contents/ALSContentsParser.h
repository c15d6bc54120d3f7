#pragma once

#include "common/xml/ALCXmlParser.h"

#include <memory>

class ALSContents;

// Reads a contents file into the menu it is given, adding to what the menu
// holds; it never empties it first.
class ALSContentsParser : public ALCXmlParser {
public:
    ALSContentsParser() = default;

    // Must be set before parse; the menu must outlive the parser's reading.
    void setContents(ALSContents* contents) { mContents = contents; }
    ALSContents* getContents() const { return mContents; }

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override;

private:
    ALSContents* mContents = nullptr;
};
