#pragma once

#include "common/xml/ALCXmlParser.h"

#include <memory>

class ALSDblBooks;

// Reads a translation editor's book-names file, appending to the list set first.
class ALSBookNamesParser : public ALCXmlParser {
public:
    ALSBookNamesParser() = default;

    void setBookNames(ALSDblBooks* bookNames) { mBookNames = bookNames; }

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override;

private:
    ALSDblBooks* mBookNames = nullptr;
};
