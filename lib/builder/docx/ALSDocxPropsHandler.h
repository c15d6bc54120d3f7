#pragma once

#include "common/xml/ALCXmlHandler.h"

class ALCDocxProps;

// Takes the title out of a document's core-properties part.
class ALSDocxPropsHandler : public ALCXmlHandler {
public:
    void setData(ALCDocxProps* props) { mProps = props; }

protected:
    void onStartElement(const std::string& /*name*/, const vellumry::XmlAttributes& /*attributes*/) override {}
    void onEndElement(const std::string& name, const std::string& text) override;

private:
    ALCDocxProps* mProps = nullptr;
};
