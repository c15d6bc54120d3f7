#pragma once

#include "common/xml/ALCXmlHandler.h"

#include <string>

class ALSDblBook;
class ALSDblBooks;

// Reads a translation editor's book-names file: each `book` element adds a
// book by its `code`, named by its non-blank `abbr`, `short` and `long`
// attributes. Element text is not read.
class ALSBookNamesHandler : public ALCXmlHandler {
public:
    ALSBookNamesHandler() = default;

    void setBookNames(ALSDblBooks* bookNames) { mBookNames = bookNames; }

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) override;
    void onEndElement(const std::string& name, const std::string& text) override;

private:
    ALSDblBooks* mBookNames = nullptr;
    ALSDblBook* mCurrentBook = nullptr;
};
