#pragma once

#include "common/xml/ALCXmlParser.h"

#include <memory>

class ALCDocxRelationships;

// Reads one part of a DOCX package into the model it is given (added to,
// never cleared), through ALSDocxRelsHandler.
class ALSDocxRelsParser : public ALCXmlParser {
public:
    ALSDocxRelsParser() = default;

    // Must be set before parse and outlive the reading.
    void setData(ALCDocxRelationships* data) { mData = data; }

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override;

private:
    ALCDocxRelationships* mData = nullptr;
};
