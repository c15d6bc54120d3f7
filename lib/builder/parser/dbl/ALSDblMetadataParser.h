#pragma once

#include "common/xml/ALCXmlParser.h"

#include <memory>

class ALSDblMetadata;

// Reads a DBL metadata file into the metadata set first.
class ALSDblMetadataParser : public ALCXmlParser {
public:
    ALSDblMetadataParser() = default;

    void setMetadata(ALSDblMetadata* metadata) { mMetadata = metadata; }

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override;

private:
    ALSDblMetadata* mMetadata = nullptr;
};
