#pragma once

#include <string>

#include "common/xml/ALCXmlHandler.h"

class ALCLdml;
class ALCLdmlResetRule;

// Fills an LDML model from the elements of a locale-data file. Elements are
// recognised by their names as written, prefix included, wherever they stand;
// only the collation rules depend on their parent ("rules", or "reset" for a
// reset position).
class ALCLdmlHandler : public ALCXmlHandler {
public:
    ALCLdmlHandler() = default;

    // The model to fill; until one is given, events are ignored.
    void setLdml(ALCLdml& ldml) { mLdml = &ldml; }

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) override;
    void onEndElement(const std::string& name, const std::string& text) override;

private:
    ALCLdml* mLdml = nullptr;
    // The reset rule whose element is open.
    ALCLdmlResetRule* mCurrentResetRule = nullptr;
};
