#pragma once

#include "common/xml/ALCXmlParser.h"

#include <memory>

class ALCDocxProps;

// Reads one part of a DOCX package into the model it is given (added to,
// never cleared), through ALSDocxPropsHandler.
class ALSDocxPropsParser : public ALCXmlParser {
public:
    ALSDocxPropsParser() = default;

    // Must be set before parse and outlive the reading.
    void setData(ALCDocxProps* data) { mData = data; }

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override;

private:
    ALCDocxProps* mData = nullptr;
};
