#pragma once

#include "common/xml/ALCXmlParser.h"

#include <memory>

class ALCDocxNumberingDefinitions;

// Reads one part of a DOCX package into the model it is given (added to,
// never cleared), through ALSDocxNumberingHandler.
class ALSDocxNumberingParser : public ALCXmlParser {
public:
    ALSDocxNumberingParser() = default;

    // Must be set before parse and outlive the reading.
    void setData(ALCDocxNumberingDefinitions* data) { mData = data; }

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override;

private:
    ALCDocxNumberingDefinitions* mData = nullptr;
};
