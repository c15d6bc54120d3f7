#pragma once

#include "common/xml/ALCXmlHandler.h"

#include <string>

class ALCDocxNumberingDefinition;
class ALCDocxNumberingDefinitions;
class ALCDocxNumberingLevelDefinition;

// Fills numbering definitions from a document's numbering part: abstract
// definitions with their levels (format and start), and the map from
// numbering instances to abstract definitions. Level overrides inside an
// instance are skipped.
class ALSDocxNumberingHandler : public ALCXmlHandler {
public:
    void setData(ALCDocxNumberingDefinitions* numDefs) { mNumDefs = numDefs; }

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) override;
    void onEndElement(const std::string& name, const std::string& text) override;

private:
    ALCDocxNumberingDefinitions* mNumDefs = nullptr;
    ALCDocxNumberingDefinition* mCurrentDef = nullptr;
    ALCDocxNumberingLevelDefinition* mCurrentLevel = nullptr;
    std::string mCurrentNumId;
};
