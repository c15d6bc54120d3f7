#pragma once

#include "common/xml/ALCXmlHandler.h"

class ALCDocxRelationships;

// Fills a relationship list from a relationships part. Targets are kept as
// written; a target marked external is flagged so that nothing opens it.
class ALSDocxRelsHandler : public ALCXmlHandler {
public:
    void setData(ALCDocxRelationships* relationships) { mData = relationships; }

protected:
    void onStartElement(const std::string& name, const vellumry::XmlAttributes& attributes) override;
    void onEndElement(const std::string& /*name*/, const std::string& /*text*/) override {}

private:
    ALCDocxRelationships* mData = nullptr;
};
