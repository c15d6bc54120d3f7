#pragma once

#include <memory>

#include "common/xml/ALCXmlParser.h"

class ALCLdml;

// Reads a locale-data (LDML) file into the model it is given: set the input
// stream, then parse.
class ALCLdmlParser : public ALCXmlParser {
public:
    // The model must outlive the parser.
    explicit ALCLdmlParser(ALCLdml& ldml) : mLdml(&ldml) {}

    ALCLdml& getLdml() const { return *mLdml; }
    void setLdml(ALCLdml& ldml) { mLdml = &ldml; }

protected:
    std::unique_ptr<ALCXmlHandler> createHandler() override;

private:
    ALCLdml* mLdml;
};
