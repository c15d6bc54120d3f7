#pragma once

#include "common/xml/ALCXmlParser.h"

#include <memory>

class ALCDocxStyles;

// Reads one part of a DOCX package into the model it is given (added to,
// never cleared), through ALSDocxStylesHandler.
class ALSDocxStylesParser : public ALCXmlParser {
public:
    ALSDocxStylesParser() = default;

    // Must be set before parse and outlive the reading.
    void setData(ALCDocxStyles* data) { mData = data; }

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override;

private:
    ALCDocxStyles* mData = nullptr;
};
