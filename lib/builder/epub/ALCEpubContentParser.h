#pragma once

#include "common/xml/ALCXmlParser.h"

#include <memory>

class ALCEpubContent;

// Reads an existing package document's manifest and title into the content
// it is given (appending; reading twice adds the items again).
class ALCEpubContentParser : public ALCXmlParser {
public:
    explicit ALCEpubContentParser(ALCEpubContent* content) : mContent(content) {}

    void setData(ALCEpubContent* content) { mContent = content; }

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override;

private:
    ALCEpubContent* mContent;
};
