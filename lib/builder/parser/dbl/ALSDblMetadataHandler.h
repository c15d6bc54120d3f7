#pragma once

#include "common/xml/ALCXmlHandler.h"

#include <map>
#include <string>

class ALSDblBook;
class ALSDblLanguage;
class ALSDblMetadata;

// Reads a DBL metadata file: the book names, in the older form
// (`bookNames/book code="GEN"` with `long`, `short` and `abbr`) and the
// current one (`names/name id="book-gen"` with the same children, the code
// taken from the publication's `content role="GEN" name="book-gen"`, or from
// the id when no content names it), and the language's `iso`, `name`,
// `scriptDirection` and `numerals`. Texts are stored untrimmed.
class ALSDblMetadataHandler : public ALCXmlHandler {
public:
    ALSDblMetadataHandler() = default;

    void setMetadata(ALSDblMetadata* metadata) { mMetadata = metadata; }

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) override;
    void onEndElement(const std::string& name, const std::string& text) override;

private:
    void startNamedBook(const vellumry::XmlAttributes& attributes);
    void applyContentRole(const vellumry::XmlAttributes& attributes);

    ALSDblMetadata* mMetadata = nullptr;
    ALSDblBook* mCurrentBook = nullptr;
    ALSDblLanguage* mCurrentLanguage = nullptr;
    // Books of the current form by the id of their `name` element.
    std::map<std::string, ALSDblBook*, std::less<>> mBooksByNameId;
};
